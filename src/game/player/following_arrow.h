// The arrow that floats before the player and points at where the tutorial wants them.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

class FollowingArrow : public Component {
public:
    // No target hides the arrow.
    void SetFollowingObject(Ref<SceneObject> target);

    void OnFirstFrame() override { Object().SetActive(false); }
    void FrameTick() override;

private:
    Ref<SceneObject> following;
};

}  // namespace tallowin
