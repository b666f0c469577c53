// How the units of one product stand together, on a shelf or in a box. Sizes are width, height and depth in metres.
#pragma once

#include <optional>

#include "engine/scene/math.h"

namespace tallowin {

// Named after its columns, rows and tiers, which data/layouts.json gives.
enum class ShelfPlacingType {
    Default_Front_4x3x1,
    Front_2x2x3,
    Front_3x2x1,
    Front_6x2x1,
    Front_4x2x1,
    Front_5x1x2,
    Front_5x1x1,
    Front_7x1x1,
    Front_7x2x1,
    Front_7x1x1_Broken,
    Front_7x1x1_Rotated,
    Front_5x2,
    Vehicle_1x1,
    Front_1,
    Front_2x1x1,
};

struct Arrangement {
    // Side by side, one behind another, and one on top of another.
    int columns = 1;
    int rows = 1;
    int tiers = 1;
    // Each unit is given a quarter turn, and shows its side.
    bool turned = false;

    int Capacity() const { return columns * rows * tiers; }
    // The room that the units take when they touch.
    Vec3 Extent(Vec3 unitSize) const;
    bool Fits(Vec3 unitSize, Vec3 room) const;

    bool operator==(const Arrangement&) const = default;
};

// A way to stand `count` units upright in `room`, in as few tiers as will do and then with the fewest gaps.
// None when they do not fit.
std::optional<Arrangement> Pack(int count, Vec3 unitSize, Vec3 room);

}  // namespace tallowin
