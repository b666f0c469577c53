/*
 * Finds the stretch of heights that a convex piece fills over a small square. The constructor
 * settles once whether the piece is a box with an upright axis; ColumnAt then answers for such
 * boxes by arithmetic and sweeps a ball at all other pieces.
 */
#include "engine/navigation/nav_solid.h"

#include <cmath>

namespace tallowin {
namespace {

// Allows a lean of about 0.001 radians.
constexpr float kUprightCosine = 0.9999995f;

}  // namespace

NavSolid::NavSolid(const Convex& piece, bool canBeGround)
    : piece(piece), bounds(BoundsOf(piece)), canBeGround(canBeGround) {
    const auto* box = std::get_if<OrientedBox>(&piece);
    if (!box) return;
    const glm::mat3 axes = glm::mat3_cast(box->rotation);
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(axes[axis].y) > kUprightCosine) flatAxes = axes;
    }
}

std::optional<NavSolid::Column> NavSolid::ColumnAt(Vec3 spot, float halfWidth) const {
    if (spot.x < bounds.min.x - halfWidth || spot.x > bounds.max.x + halfWidth) return std::nullopt;
    if (spot.z < bounds.min.z - halfWidth || spot.z > bounds.max.z + halfWidth) return std::nullopt;
    if (!flatAxes) return SweepColumn(spot, halfWidth);

    const auto& box = std::get<OrientedBox>(piece);
    const Vec3 offset = Flat(spot - box.centre);
    for (int index = 0; index < 3; ++index) {
        const Vec3 axis = (*flatAxes)[index];
        // The square's own reach along a turned axis is added to the box's: at 45 degrees, a half
        // size of 1 and a half width of 0.1 give 1.141.
        const float reach = box.halfSize[index] + halfWidth * (std::abs(axis.x) + std::abs(axis.z));
        if (std::abs(axis.y) < kUprightCosine && std::abs(glm::dot(offset, axis)) > reach) return std::nullopt;
    }
    return Column{bounds.min.y, bounds.max.y};
}

// Feels for the piece from above and from below with a ball that covers the column.
std::optional<NavSolid::Column> NavSolid::SweepColumn(Vec3 spot, float halfWidth) const {
    // The ball reaches the square's corners, so it can also touch a piece slightly outside the
    // square.
    const float radius = halfWidth * std::sqrt(2.0f);
    const float clearance = radius + 1;
    const float length = bounds.Size().y + 2 * clearance;
    const auto top = Sweep(piece, {{spot.x, bounds.max.y + clearance, spot.z}, -kUp}, radius, length);
    if (!top) return std::nullopt;
    const auto bottom = Sweep(piece, {{spot.x, bounds.min.y - clearance, spot.z}, kUp}, radius, length);
    // If only the sweep from above hits, the column has no height and lies at the top.
    return Column{bottom.value_or(*top).point.y, top->point.y};
}

}  // namespace tallowin
