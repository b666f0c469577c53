#include "game/store/shelf_placing.h"

namespace tallowin {
namespace {

constexpr float kTurnedUnitYaw = 90;

// The middle of one of `count` equal cells along a length that is centred on zero.
float CellCentre(int cell, int count, float length) {
    return ((static_cast<float>(cell) + 0.5f) / static_cast<float>(count) - 0.5f) * length;
}

}  // namespace

const std::vector<Ref<SceneObject>>& ShelfPlacing::Spots() {
    for (int index = static_cast<int>(spots.size()); index < arrangement.Capacity(); ++index) {
        const int column = index % arrangement.columns;
        const int row = index / arrangement.columns % arrangement.rows;
        SceneObject& spot = Object().AddChild("spot");
        // A shelf faces the player, whose left is its right.
        spot.SetLocalPosition(
            {-CellCentre(column, arrangement.columns, room.x), 0, CellCentre(row, arrangement.rows, room.z)});
        if (arrangement.turned) spot.SetLocalEuler({0, kTurnedUnitYaw, 0});
        spots.emplace_back(spot);
    }
    return spots;
}

void ShelfPlacing::StackUnitsOf(float unitHeight) {
    const int perTier = arrangement.columns * arrangement.rows;
    for (int index = perTier; index < arrangement.Capacity(); ++index) {
        SceneObject& spot = *Spots()[index];
        const int tier = index / perTier;
        Vec3 position = spot.LocalPosition();
        position.y = unitHeight * static_cast<float>(tier);
        spot.SetLocalPosition(position);
    }
}

}  // namespace tallowin
