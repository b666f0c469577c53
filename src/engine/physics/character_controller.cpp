#include "engine/physics/character_controller.h"

#include "engine/physics/character_motion.h"
#include "engine/physics/collider_index.h"
#include "engine/scene/time.h"

namespace tallowin {
namespace {

// Rounding noise below this is no move, so that standing still wakes nothing.
constexpr float kLeastMove = 1e-5f;

}  // namespace

CharacterController::CharacterController() {
    radius = 0.25f;
    height = 1.8f;
    centre = kUp * (height * 0.5f);
}

void CharacterController::SetRadius(float value) {
    const bool grows = value > radius;
    radius = value;
    NotifyResized();
    if (grows) Move({});
}

void CharacterController::Move(Vec3 displacement) {
    const Capsule capsule = WorldCapsule();
    if (capsule.radius <= CharacterMotion::kOverlapDepth) return;
    CharacterMotion motion{capsule.radius, glm::distance(capsule.start, capsule.end) + 2 * capsule.radius, stepOffset};

    // Sliding can turn the move any way, and pushing out and stepping add to it.
    const Bounds body = BoundsOf(capsule);
    const float range = glm::length(displacement) + capsule.radius + stepOffset;
    const Bounds reach{body.min - range, body.max + range};
    const ColliderIndex& index = Physics::Get().SyncedIndex();
    const LayerMask mask = index.CollidingLayers(Object().GetLayer());
    for (const ColliderProxy* proxy : index.Within(reach, mask, Triggers::Ignore)) {
        if (proxy->collider->Object().IsUnder(Object())) continue;
        for (const Convex& piece : proxy->pieces) {
            if (!BoundsOf(piece).Overlaps(reach)) continue;
            // A body that does not feel the character may fly through it, and must not shove it on the way.
            const bool passing = !IsEnabled() && proxy->IsDynamic() &&
                                 Nearest(piece, capsule).distance < -CharacterMotion::kOverlapDepth;
            if (!passing) motion.obstacles.push_back({&piece, !proxy->IsDynamic()});
        }
    }

    const Vec3 feet = (capsule.start + capsule.end) * 0.5f - kUp * (motion.height * 0.5f);
    const CharacterMotion::Stance stance = motion.Move({feet, supportHeight, grounded}, displacement);
    supportHeight = stance.supportHeight;
    grounded = stance.grounded;
    if (glm::distance(stance.feet, feet) > kLeastMove) Object().SetPosition(Object().Position() + (stance.feet - feet));
}

void CharacterController::SimpleMove(Vec3 velocity) {
    fallSpeed = (grounded ? 0 : fallSpeed) + kGravity * Time::Delta();
    Move((Flat(velocity) - kUp * fallSpeed) * Time::Delta());
}

}  // namespace tallowin
