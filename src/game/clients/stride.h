// Plays a person's walk clip as fast as they really walk, so that their feet do not slide.
#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace tallowin {

class NavMeshAgent;

class Stride : public Component {
public:
    Ref<NavMeshAgent> agent;
    Ref<Animator> animator;

    void OnFirstFrame() override;
    void FrameTick() override;

private:
    // The animator's own, which lives as long as it does.
    Animator::Playback* walk = nullptr;
};

}  // namespace tallowin
