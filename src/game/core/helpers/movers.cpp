/*
 * Small components that move or turn their objects, some through tweens and others by a step in
 * each frame.
 */
#include "game/core/helpers/movers.h"

#include "engine/scene/time.h"
#include "platform/log.h"

namespace tallowin {

// Each enabling puts the object back at its start before the tween begins, so the movement does
// not continue from where it was left.
void MoveTween::OnEnabled() {
    if (localMove) {
        Object().SetLocalPosition(startPosition);
        tweener = Tween::LocalMove(*this, targetPosition, duration);
    } else {
        Object().SetPosition(startPosition);
        tweener = Tween::Move(*this, targetPosition, duration);
    }
    // Yoyo makes every second loop run backwards; a single loop just ends at the target.
    tweener.SetEase(ease).SetLoops(loop ? Tween::kForever : 1, LoopType::Yoyo);
}

void WaypointsFollower::CreateWaypointsFollow() {
    if (!follower || waypoints.empty()) return;
    std::vector<Vec3> path;
    for (const Ref<SceneObject>& waypoint : waypoints) path.push_back(waypoint->Position());
    follower->SetPosition(path.front());
    tweener = Tween::Path(follower, path, duration,
                          {pathType, pathMode, resolution, [](int) { Log::Info("OnWaypointChange"); }});
}

void MovingObject::OnFirstFrame() {
    basePos = Object().LocalPosition();
    destPos = basePos + maxMove;
    moveIn = true;
    StartMove();
}

void MovingObject::StartMove() {
    // Each finished leg flips the direction and starts the next, so the object swings between both
    // ends. The Ref ends the chain if the component has gone.
    Tween::LocalMove(*this, moveIn ? destPos : basePos, moveTime).OnComplete([self = Ref(this)] {
        if (!self) return;
        self->moveIn = !self->moveIn;
        self->StartMove();
    });
}

void RotatingObject::FrameTick() {
    Object().Rotate(rotateSpeed * Time::Delta());
}

void FollowingObject::SetFollowed(Ref<SceneObject> target) {
    followedTransform = target;
    // The offset is taken once, here, so the object keeps the distance it had when the target was
    // set.
    if (target) followDelta = Object().Position() - target->Position();
}

void FollowingObject::FrameTick() {
    if (followedTransform) Object().SetPosition(followedTransform->Position() + followDelta);
}

void LookAtEditor::FrameTick() {
    if (lookAt) Object().LookAt(lookAt->Position());
}

}  // namespace tallowin
