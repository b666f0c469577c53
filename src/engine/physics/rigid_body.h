// Makes one body of the colliders at and below its object. A dynamic body falls, tumbles and moves its object; setting
// the object's pose teleports it. A kinematic body is moved by scripts alone and sets off triggers.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

class RigidBody : public Component {
public:
    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;

    // A body loses its velocity when it turns kinematic.
    void SetKinematic(bool value);
    void SetUseGravity(bool value);

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    // Radians a second about each world axis.
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 value);
    // Newtons, for the length of the next step. Works at once on a body that has just been added.
    void AddForce(Vec3 value);

    bool IsSleeping() const { return sleeping; }
    // Whether colliders can belong to it: it is neither disabled nor gone.
    bool IsAttachable() const { return IsEnabled() && !ended; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnMoved() override { moved = true; }

private:
    friend class DynamicBody;

    void Register();

    Vec3 velocity;
    Vec3 angularVelocity;
    Vec3 force;
    bool sleeping = false;
    // A script has changed the body's motion since the last step.
    bool pushed = false;
    // The object may have moved since the body last read its pose.
    bool moved = true;
    bool ended = false;
};

}  // namespace tallowin
