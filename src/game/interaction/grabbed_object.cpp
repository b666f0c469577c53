/*
 * Moves an object between the world and the player's hands by switching its collider, its body and
 * the flags that focus and taps read, then telling the interaction system or pushing the body.
 */
#include "game/interaction/grabbed_object.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/interaction/interaction_system.h"

namespace tallowin {

void GrabbedObject::OnInteractionAction(InteractionSystem& /*system*/) {
    if (!grabbed) Grab(/*instantMove=*/false);
}

std::vector<ActionData> GrabbedObject::GetAvailableActions(InteractionSystem& system) {
    if (!grabbed) return {};
    return {system.GetAction(ActionType::THROW)};
}

void GrabbedObject::Grab(bool instantMove) {
    HandleCollider(false);
    if (!rigid) rigid = Object().Find<RigidBody>();
    if (rigid) {
        rigid->SetKinematic(true);
        rigid->SetUseGravity(false);
    }
    // Set before the system hears of the grab, as GetAvailableActions offers nothing while this is
    // false.
    grabbed = true;
    ReadyForInteraction = false;
    CanInteract = false;
    InteractionSystem::Instance().GrabObject(*this, /*defaultGrabHandling=*/true, instantMove);
}

void GrabbedObject::ThrowAway(Vec3 direction) {
    HandleCollider(true);
    CanInteract = true;
    grabbed = false;
    // An object that had no body gets one here, or it would have nothing to fall with.
    rigid = Object().FindOrAdd<RigidBody>();
    rigid->SetKinematic(false);
    rigid->SetUseGravity(true);
    rigid->AddForce(direction * throwStrength);
}

void GrabbedObject::HandleCollider(bool flag) {
    if (!_objectCollider) _objectCollider = Object().FindInChildren<Collider>();
    if (_objectCollider) _objectCollider->SetEnabled(flag);
}

Vec3 GrabbedObject::GetGrabShift() const {
    if (!GrabedPosition || GrabedPosition->Position() == Object().Position()) return {};
    // A grip at (0, 0.2, 0) sends the origin to (0, -0.2, 0), which brings the grip onto the hand.
    return -GrabedPosition->LocalPosition();
}

}  // namespace tallowin
