// Colliders that only the player ever meets, such as the ones that a horse's coat is aimed at by. They lie on the bones
// of an animated model, so while it is seen they move on every frame. Farther from the player than anything is aimed,
// reached or thrown, they are switched off, and cost the physics nothing however the model moves.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace tallowin {

class Collider;

class NearPlayerColliders : public Component {
public:
    // From the model's origin, beyond a box's throw; farther still where the player's aim reaches farther.
    static constexpr float kLeastReach = 12;

    void OnFirstFrame() override;
    void FrameTick() override;

private:
    void SetNear(bool value);

    // All of the model's own, taken at its first frame.
    std::vector<Ref<Collider>> colliders;
    bool near = true;
};

}  // namespace tallowin
