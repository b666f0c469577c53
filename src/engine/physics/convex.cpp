/*
 * Measures distances, sweeps and overlaps for boxes, capsules and triangles, without any state.
 * All rests on the nearest point of a piece to a given point: a capsule's distance searches along
 * its core with it, a sphere sweep steps forward by it, and an overlap with a capsule compares it
 * with the radius. Boxes and triangles among themselves go through a separating axis test instead.
 * Normals point from the piece towards the other thing, and their sign steers both the search and
 * the sweep.
 */
#include "engine/physics/convex.h"

#include <algorithm>
#include <cmath>

namespace tallowin {
namespace {

// Nearer than this, a sweep has arrived.
constexpr float kSweepTolerance = 1e-4f;
// A sweep that has not arrived after this many steps counts as a miss.
constexpr int kMostSweepSteps = 32;
// Fourteen halvings leave 1/16384 of the core, about 0.00012 on one that is 2 long.
constexpr int kSegmentHalvings = 14;
// Shallower than this, two pieces only touch.
constexpr float kLeastOverlap = 1e-3f;

Vec3 NearestOnSegment(Vec3 start, Vec3 end, Vec3 point) {
    const Vec3 along = end - start;
    const float lengthSquared = glm::dot(along, along);
    // A sphere's core has no length, and the division below would give NaN.
    if (lengthSquared == 0) return start;
    // The clamp holds the result between the ends: on a segment from 0 to 4, a point at 6 gives 24
    // / 16 = 1.5, cut to 1, which is the end.
    return start + along * std::clamp(glm::dot(point - start, along) / lengthSquared, 0.0f, 1.0f);
}

Vec3 DirectionOr(Vec3 offset, Vec3 fallback) {
    const Vec3 direction = Normalized(offset);
    return direction == Vec3{} ? fallback : direction;
}

SurfacePoint NearestOn(const OrientedBox& box, Vec3 point) {
    // In the box's own axes each face is a plain comparison. The conjugate undoes the rotation as
    // long as the quaternion has unit length.
    const Vec3 local = glm::conjugate(box.rotation) * (point - box.centre);
    const Vec3 beyond = glm::abs(local) - box.halfSize;
    // Picks the face that the point is furthest beyond or, from inside, least deep behind. With
    // half size (1, 2, 3) and a point at (0.5, 0, 0) the excess is (-0.5, -2, -3), so x wins:
    // distance -0.5, normal +x.
    int face = beyond.x > beyond.y ? 0 : 1;
    if (beyond.z > beyond[face]) face = 2;
    Vec3 faceNormal;
    faceNormal[face] = local[face] < 0 ? -1 : 1;

    const Vec3 outside = local - glm::clamp(local, -box.halfSize, box.halfSize);
    const float distance = beyond[face] > 0 ? glm::length(outside) : beyond[face];
    // Inside or on the surface there is no offset to take a direction from, so the chosen face
    // gives the normal.
    const Vec3 normal = box.rotation * DirectionOr(outside, faceNormal);
    return {point - normal * distance, normal, distance};
}

SurfacePoint NearestOn(const Capsule& capsule, Vec3 point) {
    const Vec3 core = NearestOnSegment(capsule.start, capsule.end, point);
    // A point on the core has no direction outwards; it gets kRight and a distance of minus the
    // radius.
    const Vec3 normal = DirectionOr(point - core, kRight);
    return {core + normal * capsule.radius, normal, glm::distance(point, core) - capsule.radius};
}

SurfacePoint NearestOn(const Triangle& triangle, Vec3 point) {
    const auto& [a, b, c] = triangle.corners;
    // Needs corners that span an area, since a zero cross product cannot be normalized.
    const Vec3 facing = glm::normalize(glm::cross(b - a, c - a));
    bool overFace = true;
    Vec3 onEdge = a;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec3 start = triangle.corners[i];
        const Vec3 end = triangle.corners[(i + 1) % 3];
        // The facing comes from the same winding as the edges, so either winding works. A point
        // that is behind none of the three edges projects onto the face.
        if (glm::dot(glm::cross(end - start, point - start), facing) < 0) overFace = false;
        const Vec3 candidate = NearestOnSegment(start, end, point);
        if (glm::distance(candidate, point) < glm::distance(onEdge, point)) onEdge = candidate;
    }
    if (!overFace) return {onEdge, DirectionOr(point - onEdge, facing), glm::distance(point, onEdge)};
    const float height = glm::dot(point - a, facing);
    // The normal turns to the point's side and the distance is never negative: a height of -2
    // gives -facing and 2.
    return {point - facing * height, height < 0 ? -facing : facing, std::abs(height)};
}

// What the separating axis test needs of a box or a triangle. A box's face normals are its edge directions.
struct Polyhedron {
    std::array<Vec3, 8> corners;
    std::array<Vec3, 3> normals;
    std::array<Vec3, 3> edges;

    explicit Polyhedron(const Convex& piece) {
        if (const auto* box = std::get_if<OrientedBox>(&piece)) {
            corners = box->Corners();
            normals = edges = {box->rotation * kRight, box->rotation * kUp, box->rotation * kForward};
            return;
        }
        const auto& [a, b, c] = std::get<Triangle>(piece).corners;
        // Repeating a corner fills the array without changing how far the triangle reaches.
        corners = {a, b, c, a, a, a, a, a};
        edges = {Normalized(b - a), Normalized(c - b), Normalized(a - c)};
        normals.fill(glm::cross(edges[0], edges[1]));
    }

    float Reach(Vec3 direction) const {
        // Starts from a real corner, because all the products may be negative.
        float reach = glm::dot(corners[0], direction);
        for (const Vec3& corner : corners) reach = std::max(reach, glm::dot(corner, direction));
        return reach;
    }
};

bool OverlapPolyhedra(const Polyhedron& a, const Polyhedron& b) {
    const auto separates = [&](Vec3 direction) {
        const Vec3 axis = Normalized(direction);
        // Parallel edges have a zero cross product. All reaches along it would be 0, which would
        // read as a gap.
        if (axis == Vec3{}) return false;
        // The smaller sum is the shortest slide along the axis that parts the two. Spans 0..2 and
        // 1.5..3 give 0.5 and 3, so they overlap by 0.5; were the second to begin at 2, the sum
        // would be 0 and the axis would separate them.
        return std::min(a.Reach(axis) + b.Reach(-axis), a.Reach(-axis) + b.Reach(axis)) < kLeastOverlap;
    };
    if (std::ranges::any_of(a.normals, separates) || std::ranges::any_of(b.normals, separates)) return false;
    // Two pieces can pass each other edge to edge with no face normal between them, which just
    // these nine axes reveal.
    for (const Vec3& edgeOfA : a.edges) {
        for (const Vec3& edgeOfB : b.edges) {
            if (separates(glm::cross(edgeOfA, edgeOfB))) return false;
        }
    }
    return true;
}

}  // namespace

std::array<Vec3, 8> OrientedBox::Corners() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    std::array<Vec3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Index 5 has bits 0 and 2 set and gives (1, -1, 1).
        const Vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        corners[i] = centre + axes * (side * halfSize);
    }
    return corners;
}

Bounds BoundsOf(const Convex& piece) {
    if (const auto* box = std::get_if<OrientedBox>(&piece)) {
        return Bounds{-box->halfSize, box->halfSize}.Transformed(ComposeMatrix(box->centre, box->rotation, Vec3{1}));
    }
    if (const auto* capsule = std::get_if<Capsule>(&piece)) {
        return {glm::min(capsule->start, capsule->end) - capsule->radius,
                glm::max(capsule->start, capsule->end) + capsule->radius};
    }
    Bounds bounds;
    for (const Vec3& corner : std::get<Triangle>(piece).corners) bounds.Add(corner);
    return bounds;
}

SurfacePoint Nearest(const Convex& piece, Vec3 point) {
    return std::visit([point](const auto& shape) { return NearestOn(shape, point); }, piece);
}

// The distance to a convex piece falls and then rises along any line, so its slope says which half to keep.
SurfacePoint Nearest(const Convex& piece, const Capsule& capsule) {
    Vec3 low = capsule.start;
    Vec3 high = capsule.end;
    const Vec3 along = high - low;
    SurfacePoint nearest = Nearest(piece, low);
    // The normal is the direction in which distance grows, so a negative product means it still
    // falls towards the far end. Otherwise the start is nearest already, as it is for a sphere,
    // where the product is 0.
    if (glm::dot(nearest.normal, along) < 0) {
        for (int halving = 0; halving < kSegmentHalvings; ++halving) {
            const Vec3 middle = (low + high) * 0.5f;
            nearest = Nearest(piece, middle);
            (glm::dot(nearest.normal, along) < 0 ? low : high) = middle;
        }
    }
    // Just the distance is now the capsule's; point and normal stay those of the piece, seen from
    // the core.
    nearest.distance -= capsule.radius;
    return nearest;
}

// The piece lies wholly behind the plane at its nearest point, so advancing to that plane never overshoots.
std::optional<SurfacePoint> Sweep(const Convex& piece, const Ray& ray, float radius, float maxDistance) {
    SurfacePoint nearest = Nearest(piece, ray.origin);
    if (nearest.distance <= radius) return std::nullopt;
    float travelled = 0;
    for (int step = 0; step < kMostSweepSteps; ++step) {
        const float approach = -glm::dot(nearest.normal, ray.direction);
        // Moving along the plane or away from it, the sphere cannot meet what lies behind it.
        if (approach <= 0) return std::nullopt;
        // The gap is divided by the speed towards the plane: distance 5, radius 1 and approach 0.5
        // allow a step of 8. This needs a unit direction.
        travelled += (nearest.distance - radius) / approach;
        if (travelled > maxDistance) return std::nullopt;
        nearest = Nearest(piece, ray.At(travelled));
        if (nearest.distance - radius < kSweepTolerance) {
            // Rounding may have carried a ray through a thin piece.
            if (radius == 0 && glm::dot(nearest.normal, ray.direction) > 0) nearest.normal = -nearest.normal;
            // The distance given back is the way travelled, not the gap that is left.
            return SurfacePoint{nearest.point, nearest.normal, travelled};
        }
    }
    return std::nullopt;
}

bool Overlap(const Convex& a, const Convex& b) {
    if (const auto* capsule = std::get_if<Capsule>(&a)) return Nearest(b, *capsule).distance < -kLeastOverlap;
    // Swaps once at most, since the capsule then comes first.
    if (std::holds_alternative<Capsule>(b)) return Overlap(b, a);
    return OverlapPolyhedra(Polyhedron(a), Polyhedron(b));
}

}  // namespace tallowin
