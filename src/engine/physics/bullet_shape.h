// A collider's pieces as one Bullet shape, with the pose in the world at which it stands for them.
#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <span>

#include "engine/physics/convex.h"

namespace tallowin {

// Bullet multiplies the friction of two surfaces, which makes about that of cardboard on boards.
inline constexpr float kSurfaceFriction = 0.8f;

struct BulletShape {
    // What becomes of triangles. Bullet can move only convex shapes.
    enum class Mesh { Exact, Hull };

    BulletShape(std::span<const Convex> pieces, Mesh mesh);

    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    btTransform pose = btTransform::getIdentity();
};

}  // namespace tallowin
