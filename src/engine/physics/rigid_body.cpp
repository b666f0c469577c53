/*
 * Holds the motion that scripts set until DynamicBody, a friend, takes it up, and keeps Dynamics
 * in line with whether the body is live and not kinematic.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/dynamics.h"

namespace tallowin {

void RigidBody::SetKinematic(bool value) {
    // Setting the same value again ends here, so the velocity is kept.
    if (std::exchange(isKinematic, value) == value) return;
    velocity = angularVelocity = force = {};
    Register();
}

void RigidBody::SetUseGravity(bool value) {
    useGravity = value;
    pushed = true;
}

void RigidBody::SetVelocity(Vec3 value) {
    if (isKinematic) return;
    velocity = value;
    pushed = true;
}

void RigidBody::SetAngularVelocity(Vec3 value) {
    if (isKinematic) return;
    angularVelocity = value;
    pushed = true;
}

void RigidBody::AddForce(Vec3 value) {
    if (isKinematic) return;
    force += value;
    pushed = true;
}

void RigidBody::OnEnabled() {
    Register();
}

void RigidBody::OnDisabled() {
    Register();
}

void RigidBody::OnDestroyed() {
    ended = true;
}

void RigidBody::Register() {
    Physics& physics = Physics::Get();
    sleeping = false;
    if (IsLive() && !isKinematic) {
        physics.Bodies().Add(*this);
    } else {
        physics.Bodies().Remove(*this);
    }
    // These colliders change between being part of a dynamic body and standing on their own, so
    // the index has to look at each again.
    for (Collider* collider : Object().FindAllInChildren<Collider>()) physics.Index().MarkAltered(*collider);
}

}  // namespace tallowin
