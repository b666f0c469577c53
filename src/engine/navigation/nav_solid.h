// A piece of a collider or an obstacle as navigation sees it: from above, as a stretch of heights over each spot.
#pragma once

#include <optional>

#include "engine/physics/convex.h"

namespace tallowin {

class NavSolid {
public:
    struct Column {
        float bottom;
        float top;
    };

    NavSolid(const Convex& piece, bool canBeGround);

    const Bounds& WorldBounds() const { return bounds; }
    bool CanBeGround() const { return canBeGround; }
    // What the piece fills of the upright square column that reaches `halfWidth` each way from a spot.
    std::optional<Column> ColumnAt(Vec3 spot, float halfWidth) const;

    bool operator==(const NavSolid& other) const { return piece == other.piece && canBeGround == other.canBeGround; }

private:
    std::optional<Column> SweepColumn(Vec3 spot, float halfWidth) const;

    Convex piece;
    Bounds bounds;
    // Set for a box that lies flat, as nearly all do.
    std::optional<glm::mat3> flatAxes;
    bool canBeGround;
};

}  // namespace tallowin
