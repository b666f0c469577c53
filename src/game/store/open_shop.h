// The sign at the door. It shows whether the store is open, and a tap turns it round.
#pragma once

#include <string>
#include <vector>

#include "game/interaction/interactable.h"

namespace tallowin {

// One of the sign's two faces.
class PlateModel : public Component {
public:
    Ref<SceneObject> toOutline;

    void Show() { ScaleTo(Vec3{1}); }
    // Flat against the board.
    void Hide() { ScaleTo(kUp); }

private:
    void ScaleTo(Vec3 scale);
};

class OpenShop : public Interactable {
public:
    static inline std::vector<Ref<OpenShop>> Objects;

    std::string Id;
    Ref<PlateModel> innerModelOpened;
    Ref<PlateModel> innerModelClosed;
    // Offered while the store is open.
    ActionData closeAction;
    Event<> OnOpen;
    Event<> OnClose;

    static void SetOpenShop(bool flag);
    void UpdateView();
    void SetCanInteract(bool flag) { CanInteract = flag; }

    const ActionData* GetDefaultAction(InteractionSystem& system) override;
    void OnInteractionAction(InteractionSystem& system) override;

    void OnCreated() override;
    void OnDestroyed() override { std::erase(Objects, Ref(*this)); }
};

}  // namespace tallowin
