// The hatch beside the store. A product box thrown into it is kept as a count, to be taken out again later.
#pragma once

#include "game/interaction/interactable.h"

namespace tallowin {

class Warehouse : public Interactable {
public:
    Ref<Collider> trigger;

    void OnInteractionAction(InteractionSystem& system) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tallowin
