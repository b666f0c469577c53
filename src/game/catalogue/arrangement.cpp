/*
 * Measures a block of units and searches for the smallest block that holds a given count in a
 * given room.
 */
#include "game/catalogue/arrangement.h"

#include <utility>

namespace tallowin {
namespace {

// Lets an exact fit pass whichever way the floats round.
constexpr float kFitTolerance = 1e-4f;

int DivideRoundingUp(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

}  // namespace

Vec3 Arrangement::Extent(Vec3 unitSize) const {
    if (turned) std::swap(unitSize.x, unitSize.z);
    return unitSize * Vec3(columns, tiers, rows);
}

bool Arrangement::Fits(Vec3 unitSize, Vec3 room) const {
    return glm::all(glm::lessThanEqual(Extent(unitSize), room + kFitTolerance));
}

std::optional<Arrangement> Pack(int count, Vec3 unitSize, Vec3 room) {
    std::optional<Arrangement> best;
    // Stops at the first number of tiers with a fit. Seven units in one tier give 7 x 1, 4 x 2
    // (capacity 8) or 3 x 3 (9), and the lowest capacity that fits wins. On a tie the earlier try
    // stays, so unturned goes before turned. A count of 0 gives none.
    for (int tiers = 1; tiers <= count && !best; ++tiers) {
        const int perTier = DivideRoundingUp(count, tiers);
        for (const bool turned : {false, true}) {
            for (int rows = 1; rows <= perTier; ++rows) {
                const Arrangement tried{DivideRoundingUp(perTier, rows), rows, tiers, turned};
                if (tried.Fits(unitSize, room) && (!best || tried.Capacity() < best->Capacity())) best = tried;
            }
        }
    }
    return best;
}

}  // namespace tallowin
