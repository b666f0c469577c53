// A worker's body: which clip it plays.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace tallowin {

class Animator;

class WorkerModel : public Component {
public:
    Ref<Animator> _animation;
    std::string _idleAnimationClip = "idle";
    std::string _walkingAnimationClip = "walk";
    std::string _interactionAnimationClip = "scan";

    void PlayIdle();
    void PlayWalking();
    // Once, and then back to idle.
    void PlayInteraction();

    void OnCreated() override;
};

}  // namespace tallowin
