// The fixture for physics and navigation: an engine with a floor whose top is at height 0.
#pragma once

#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace tallowin {

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { AddFloor(); }

    void AddFloor() { floor = &Block({0, -0.5f, 0}, {110, 1, 60}); }

    static BoxCollider& Block(Vec3 centre, Vec3 size, float yaw = 0) {
        return Scene::Spawn([&]() -> BoxCollider& {
            SceneObject& object = NewObject("block", centre);
            object.SetEuler({0, yaw, 0});
            auto& collider = object.Add<BoxCollider>();
            collider.size = size;
            return collider;
        });
    }

    // A loose box whose origin is the middle of its bottom, with the collider on a child as in a model.
    static RigidBody& Crate(Vec3 position, Vec3 size = Vec3{0.4f}) {
        return Scene::Spawn([&]() -> RigidBody& {
            SceneObject& object = NewObject("crate", position);
            Block(position + kUp * (size.y / 2), size).Object().SetParent(object);
            return object.Add<RigidBody>();
        });
    }

    BoxCollider* floor = nullptr;
};

}  // namespace tallowin
