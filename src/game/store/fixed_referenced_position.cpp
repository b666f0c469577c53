/*
 * Carries an object along in front of another one. Setting a target starts a short glide to the
 * point ahead of it, and once the glide time has passed FrameTick places the object there on each
 * frame. Both stages use PointAhead, so a change of distance affects them alike.
 */
#include "game/store/fixed_referenced_position.h"

#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/store/furniture_manager.h"

namespace tallowin {
namespace {

constexpr float kGlideInTime = 0.1f;
constexpr float kGroundRayLift = 1;
constexpr float kGroundRayLength = 100;
constexpr float kGroundClearance = 0.01f;

}  // namespace

void FixedReferencedPosition::SetReferenced(SceneObject& reff, bool stick) {
    stickToGround = stick;
    Follow(reff, glm::distance(Object().Position(), reff.Position()));
}

// The height has to be stored before Follow runs, because Follow aims the glide at it.
void FixedReferencedPosition::SetReferenced(SceneObject& reff, float y) {
    fixedYPos = y;
    Follow(reff, kDefaultDistance);
}

void FixedReferencedPosition::SetForwardDistance(float value) {
    forwardDistance = value;
    // Or it would glide to the old distance and then snap to the new.
    if (glide.IsActive()) Follow(*referencedTransform, value);
}

void FixedReferencedPosition::SetRotationFixed(SceneObject& reff, Vec3 offset) {
    rotationReferencedTransform = reff;
    rotationOffset = offset;
}

void FixedReferencedPosition::Follow(SceneObject& reff, float distance) {
    referencedTransform = reff;
    forwardDistance = distance;
    // FrameTick measures the glide from this moment, so a new target also restarts the wait.
    timeSet = Time::Now();

    Vec3 target = PointAhead();
    target.y = fixedYPos;
    glide.Kill();
    glide = Tween::Move(*this, target, kGlideInTime);
}

Vec3 FixedReferencedPosition::PointAhead() const {
    return referencedTransform->Position() + referencedTransform->Forward() * forwardDistance;
}

float FixedReferencedPosition::GroundHeight() const {
    // The ray starts above the object, so a piece resting on the floor still finds it. With the
    // piece at height 0 and the floor at 0, the ray starts at 1 and the result is 0.01.
    const Ray down{Object().Position() + kUp * kGroundRayLift, -kUp};
    const LayerMask ground = FurnitureManager::Instance().StickToGroundLayerMask;
    const auto hit = Physics::Get().Raycast(down, kGroundRayLength, ground);
    return hit ? hit->point.y + kGroundClearance : PointAhead().y;
}

void FixedReferencedPosition::FrameTick() {
    // Until the glide is over the tween alone moves the object; otherwise both would set its
    // position.
    if (!referencedTransform || Time::Now() - timeSet <= kGlideInTime) return;

    Vec3 position = PointAhead();
    position.y = stickToGround ? GroundHeight() : fixedYPos;
    Object().SetPosition(position);
    if (rotationReferencedTransform) {
        Object().SetRotation(rotationReferencedTransform->Rotation() * FromEuler(rotationOffset));
    }
}

}  // namespace tallowin
