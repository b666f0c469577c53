// The solid or trigger shapes of objects. A collider follows its object's world transform and is on its object's
// layer. It belongs to the nearest RigidBody at or above it; without one it is static, though scripts may move it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/convex.h"
#include "engine/scene/scene_object.h"

namespace tallowin {

class RigidBody;
struct ColliderProxy;

class Collider : public Component {
public:
    // A trigger stops nothing. It reports what overlaps it, if either of the two has a rigid body or is a character:
    // enter once, stay on every step from the first, and exit when they part. One that is disabled or destroyed while
    // it overlaps gets and causes no exit.
    bool isTrigger = false;

    void SetTrigger(bool value);
    // Makes a later change to the shape's fields take effect.
    void NotifyResized();

    // These three also work while the collider is disabled.
    Bounds WorldBounds() const;
    // None once the object has shrunk to nothing.
    std::vector<Convex> WorldPieces() const;
    // The same in place of what the list held, keeping its room.
    void WorldPieces(std::vector<Convex>& pieces) const;
    RigidBody* AttachedBody() const;

    virtual bool IsCharacter() const { return false; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;
    void OnReparented() override;
    void OnLayerChanged() override;

protected:
    virtual void AddPieces(std::vector<Convex>& pieces) const = 0;

private:
    friend class ColliderIndex;

    ColliderProxy* proxy = nullptr;  // While live.
};

class BoxCollider : public Collider {
public:
    Vec3 centre;
    Vec3 size{1};

protected:
    void AddPieces(std::vector<Convex>& pieces) const override;
};

class SphereCollider : public Collider {
public:
    Vec3 centre;
    float radius = 0.5f;

protected:
    void AddPieces(std::vector<Convex>& pieces) const override;
};

class CapsuleCollider : public Collider {
public:
    Vec3 centre;
    float radius = 0.5f;
    // From tip to tip.
    float height = 2;
    // 0, 1 or 2: it lies along the object's x, y or z.
    int axis = 1;

protected:
    Capsule WorldCapsule() const;
    void AddPieces(std::vector<Convex>& pieces) const override;
};

// A hollow shell of triangles, tested one by one: keep it to a few hundred. A dynamic body tumbles on its convex hull.
class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;

protected:
    void AddPieces(std::vector<Convex>& pieces) const override;
};

// What OnContact is told about the other side when a dynamic body starts touching something.
struct Contact {
    Collider& collider;
    RigidBody* body;
    // The body's object, or the collider's when there is no body.
    SceneObject& object;
    Vec3 point;
    // Points away from the other side.
    Vec3 normal;
};

}  // namespace tallowin
