// The game's layers: what the aim can focus, what walls are, and what collides with what.
#pragma once

#include "engine/scene/layer.h"

namespace tallowin {

inline constexpr Layer kInteractableLayer = 6;
// Carried objects and hand tools, drawn over the world.
inline constexpr Layer kToolLayer = 7;
inline constexpr Layer kPlayerLayer = 8;
// The store's own walls, within which furniture must stand.
inline constexpr Layer kWallLayer = 9;
inline constexpr Layer kSmallInteractableLayer = 10;
inline constexpr Layer kFloorLayer = 11;
// The invisible ring round the lot. Townsfolk walk through it.
inline constexpr Layer kBoundaryLayer = 12;
// Screen elements that do not keep a tap from the world: the look area.
inline constexpr Layer kSeeThroughUiLayer = 13;
// Trigger volumes that the aim must not see.
inline constexpr Layer kZoneLayer = 14;
inline constexpr Layer kParkingWallLayer = 18;

}  // namespace tallowin
