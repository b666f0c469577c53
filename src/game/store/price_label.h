// The tag that shows what a shelf's products cost. A tap on it opens the price editor.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "game/interaction/interactable.h"

namespace tallowin {

class Collider;
class Shelf;
class TextLabel;

// "$1.50", or "-" while there is no price.
std::string PriceLabelText(float value);

class PriceLabel : public Interactable {
public:
    static inline std::vector<Ref<PriceLabel>> Instances;
    // Raised after any label is tapped. The name OnInteraction is the tap's own entry.
    static inline Event<> OnAnyInteraction;

    Ref<TextLabel> Price;
    Ref<Collider> collid;
    // Runs in place of the price editor.
    std::function<void()> OverridenOnInteractionAction;

    void Init(Shelf& shelf);
    void UpdatePrice(float value);
    void SetColliderEnabled(bool flag);

    void OnInteractionAction(InteractionSystem& system) override;
    void OnDestroyed() override;

private:
    Ref<Shelf> currentShelf;
};

}  // namespace tallowin
