// Plays a person's walk clip as fast as they really walk, so that their feet do not slide.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

class Animator;
class NavMeshAgent;

class Stride : public Component {
public:
    Ref<NavMeshAgent> agent;
    Ref<Animator> animator;

    void FrameTick() override;
};

}  // namespace tallowin
