// The bin in the yard: a box that is thrown against it disappears in it.
#pragma once

#include "game/interaction/interactable.h"

namespace tallowin {

class TrashBin : public Interactable {
public:
    Ref<SceneObject> trashPoint;

    // Empty by design: things are thrown in, not tapped in.
    void OnInteractionAction(InteractionSystem& /*system*/) override {}
    // Also with full hands.
    bool CanBeInteracted(InteractionSystem& /*system*/) override { return CanInteract; }
    void OnContact(const Contact& contact) override;
};

}  // namespace tallowin
