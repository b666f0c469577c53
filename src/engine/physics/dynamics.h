// Moves the dynamic bodies, in a Bullet world that holds only them and the solid colliders they have come near. Bullet
// visits every object of its world on every step, so the thousands of products on shelves are kept out of it, and
// while every body sleeps it is not stepped at all.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/collider_index.h"

namespace tallowin {

// Two colliders that have started to touch. The normal points from the second to the first.
struct Touch {
    Collider* first;
    Collider* second;
    Vec3 point;
    Vec3 normal;
};

class Dynamics {
public:
    explicit Dynamics(ColliderIndex& index);
    ~Dynamics();

    // Both may be repeated.
    void Add(RigidBody& body);
    void Remove(const RigidBody& body);

    void Apply(std::span<const ColliderChange> changes);
    // Leaves each object at its body's new pose, and gives the new touches in creation order.
    std::vector<Touch> Step();
    void Interpolate(float share);
    // Keeps the last step from being shown bit by bit.
    void SkipInterpolation();

private:
    struct World;

    std::unique_ptr<World> world;
};

}  // namespace tallowin
