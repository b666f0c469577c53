// A dynamic RigidBody's stand-in in Bullet's world. It carries scripts' changes in before a step, and the pose out
// after it.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/bullet_shape.h"
#include "engine/physics/collider_index.h"

namespace tallowin {

class DynamicBody {
public:
    DynamicBody(RigidBody& component, btDynamicsWorld& world, const ColliderIndex& index);
    ~DynamicBody();

    void MarkReshaped() { reshaped = true; }
    // Marks the body reshaped if that collider has moved within it, rather than with it.
    void CheckFit(const ColliderProxy& proxy);

    // Gives the space that the body has left by a teleport or a change of shape, if any.
    Bounds TakeInChanges();
    void FinishStep();
    // Puts the object between its poses before and after the last step.
    void ShowAt(float share);
    // The object stays at its last step's pose, whatever share is shown.
    void ForgetPreviousPose() { previous = current; }

    bool IsAwake() const { return body->isActive(); }
    // All that the body could touch during the next step.
    Bounds Reach() const;
    LayerMask CollidingLayers() const { return collidingLayers; }
    Collider* ColliderNearest(Vec3 point) const;

private:
    struct Pose {
        Vec3 position;
        Quat rotation;

        bool operator==(const Pose&) const = default;
    };
    struct Member {
        std::uint64_t serial;
        Mat4 placeInBody;
        BulletShape shape;
    };

    Pose ObjectPose() const;
    Mat4 PlaceInBody(const Collider& collider) const;
    Bounds WorldBounds() const;
    void Rebuild();
    void TakePoseFromObject();
    void StopAtWalls();

    RigidBody& component;
    btDynamicsWorld& world;
    const ColliderIndex& index;
    std::vector<Member> members;
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btRigidBody> body;  // From the first TakeInChanges on.
    Vec3 centreOfMass;                  // From the object's origin, along its axes.
    float coreRadius = 0;
    LayerMask collidingLayers = 0;
    Pose previous;
    Pose current;
    // The object's pose as it read after our last write. Any other is a script's doing.
    Pose written;
    bool showsCurrent = true;
    bool reshaped = true;
};

}  // namespace tallowin
