// The convex pieces that colliders are made of, in world space, and the exact tests between them. Queries, triggers and
// walking use these rather than Bullet's iterative tests, which are off by millimetres on a box the size of a field.
#pragma once

#include <array>
#include <optional>
#include <variant>

#include "engine/scene/math.h"

namespace tallowin {

struct OrientedBox {
    Vec3 centre;
    Vec3 halfSize;
    Quat rotation;

    // Bits 0, 1 and 2 of the index choose the far side along x, y and z.
    std::array<Vec3, 8> Corners() const;
    bool operator==(const OrientedBox&) const = default;
};

// A sphere when both ends are the same point.
struct Capsule {
    Vec3 start;
    Vec3 end;
    float radius = 0;

    bool operator==(const Capsule&) const = default;
};

// Solid from both sides.
struct Triangle {
    std::array<Vec3, 3> corners;

    bool operator==(const Triangle&) const = default;
};

using Convex = std::variant<OrientedBox, Capsule, Triangle>;

// A place on a piece's surface and how far something is from it.
struct SurfacePoint {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

Bounds BoundsOf(const Convex& piece);
// The distance is negative inside the piece.
SurfacePoint Nearest(const Convex& piece, Vec3 point);
SurfacePoint Nearest(const Convex& piece, const Capsule& capsule);
// Where a sphere moving along the ray first touches, and how far it has come. None when it starts in the piece.
std::optional<SurfacePoint> Sweep(const Convex& piece, const Ray& ray, float radius, float maxDistance);
// Pieces that only touch do not overlap.
bool Overlap(const Convex& a, const Convex& b);

}  // namespace tallowin
