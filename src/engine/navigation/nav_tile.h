// One square of the navigation mesh: the solids that reach into it, and the polygons that Recast makes of them. The
// polygons all lie at height 0, so that every search is a flat one; true heights are read from the solids.
#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/nav_solid.h"

namespace tallowin {

struct NavTile {
    static constexpr float kCellSize = 0.125f;
    static constexpr int kCells = 64;
    static constexpr float kSize = kCells * kCellSize;

    // How far outside a tile a solid still bears on it.
    static float Margin(const NavMeshSettings& settings);

    // Detour's data for the tile at that place in the grid; empty when nothing is walkable. Safe on any thread.
    std::vector<unsigned char> BuildPolygons(IVec2 place, const NavMeshSettings& settings) const;
    std::optional<float> GroundHeight(Vec3 spot, const NavMeshSettings& settings) const;
    bool IsInWall(Vec3 spot, const NavMeshSettings& settings) const;

    std::vector<NavSolid> colliders;
    std::vector<NavSolid> obstacles;
    // What Detour reads and links, in place.
    std::vector<unsigned char> polygons;
};

}  // namespace tallowin
