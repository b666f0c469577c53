/*
 * Turns the arrow towards its target on each frame; a null target hides it but leaves the last one
 * stored.
 */
#include "game/player/following_arrow.h"

namespace tallowin {

void FollowingArrow::SetFollowingObject(Ref<SceneObject> target) {
    if (target) following = target;
    Object().SetActive(static_cast<bool>(target));
}

void FollowingArrow::FrameTick() {
    if (following) Object().LookAt(following->Position(), kUp);
}

}  // namespace tallowin
