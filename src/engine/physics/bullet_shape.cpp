/*
 * Builds one Bullet shape from pieces in world space, and the pose that puts it back where they
 * were. The first piece's type picks the branch, so the list must not be empty, and further pieces
 * count only for triangles.
 */
#include "engine/physics/bullet_shape.h"

#include "engine/physics/bullet_math.h"

namespace tallowin {
namespace {

// Bullet pads a hull outwards, by 4 cm unless told otherwise.
constexpr float kHullMargin = 0.005f;

}  // namespace

BulletShape::BulletShape(std::span<const Convex> pieces, Mesh mesh) {
    if (const auto* box = std::get_if<OrientedBox>(&pieces.front())) {
        shape = std::make_unique<btBoxShape>(ToBullet(box->halfSize));
        pose = ToBullet(box->centre, box->rotation);
    } else if (const auto* capsule = std::get_if<Capsule>(&pieces.front())) {
        const Vec3 along = capsule->end - capsule->start;
        // Without length there is no direction to turn to, and the capsule is a ball.
        if (Normalized(along) == Vec3{}) {
            shape = std::make_unique<btSphereShape>(capsule->radius);
            pose.setOrigin(ToBullet(capsule->start));
        } else {
            // Bullet's capsule stands along y around its middle, and its height leaves out the
            // round caps.
            shape = std::make_unique<btCapsuleShape>(capsule->radius, glm::length(along));
            pose = ToBullet(capsule->start + along * 0.5f, FromToRotation(kUp, along));
        }
    } else if (mesh == Mesh::Hull) {
        auto hull = std::make_unique<btConvexHullShape>();
        pose.setOrigin(ToBullet(BoundsOf(pieces.front()).Centre()));
        for (const Convex& piece : pieces) {
            for (const Vec3& corner : std::get<Triangle>(piece).corners) {
                hull->addPoint(ToBullet(corner) - pose.getOrigin(), /*recalculateLocalAabb=*/false);
            }
        }
        // The local box includes the margin, so it is worked out once, after the margin and all
        // the points are set.
        hull->setMargin(kHullMargin);
        hull->recalcLocalAabb();
        shape = std::move(hull);
    } else {
        // The corners stay in world space, so the pose remains the identity. Bullet's shape refers
        // to this triangle list without owning it, so the list must outlive the shape.
        triangles = std::make_unique<btTriangleMesh>();
        for (const Convex& piece : pieces) {
            const auto& [a, b, c] = std::get<Triangle>(piece).corners;
            triangles->addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
        }
        shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), /*useQuantizedAabbCompression=*/true);
    }
}

}  // namespace tallowin
