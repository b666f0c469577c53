// The tiled navigation mesh. It is handed all solids anew and works out by itself which tiles have changed.
#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <map>
#include <optional>
#include <set>
#include <span>

#include "engine/navigation/nav_tile.h"

namespace tallowin {

class NavMesh {
public:
    // A place on the mesh, at height 0.
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    NavMesh();

    // These two take effect with the next RebuildChangedTiles.
    void SetColliders(const NavMeshSettings& newSettings, std::span<const NavSolid> solids);
    void SetObstacles(std::span<const NavSolid> solids);
    void RebuildChangedTiles();
    // Rises whenever tiles are rebuilt, which makes their polygons' ids stale.
    int Version() const { return version; }
    const NavMeshSettings& Settings() const { return settings; }

    // Heights are ignored.
    std::optional<Spot> NearestSpot(Vec3 point, float maxDistance) const;
    bool IsClearBetween(const Spot& from, Vec3 to) const;
    bool IsInWall(Vec3 point) const;
    // The ground under or over a point; the point itself where there is none.
    Vec3 OnGround(Vec3 point) const;

    dtNavMeshQuery* Query() const { return &query; }
    const dtQueryFilter* Filter() const { return &filter; }

private:
    using Place = std::pair<int, int>;

    void Distribute(std::span<const NavSolid> solids, std::vector<NavSolid> NavTile::*list);
    const NavTile* TileAt(Vec3 point) const;

    NavMeshSettings settings;
    // Before `detour`, which reads the tiles' polygons to its end.
    std::map<Place, NavTile> tiles;
    std::set<Place> changed;
    dtNavMesh detour;
    mutable dtNavMeshQuery query;
    dtQueryFilter filter;
    int version = 0;
};

}  // namespace tallowin
