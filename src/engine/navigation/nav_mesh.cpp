/*
 * Sorts solids into square tiles, notes which tiles have new contents or settings, and turns just
 * those into Detour polygons. SetColliders and SetObstacles fill `tiles` and `changed`;
 * RebuildChangedTiles empties `changed`, builds polygons on several threads and gives them to
 * Detour on the caller's. Searches and clear lines ask Detour and so see the last rebuild, while
 * walls and ground heights come straight from a tile's solids and follow the lists at once.
 */
#include "engine/navigation/nav_mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <glm/gtc/type_ptr.hpp>
#include <thread>

#include "platform/fatal_error.h"

namespace tallowin {
namespace {

// Detour's polygon ids have 22 bits for these two.
constexpr int kMostTiles = 2048;
constexpr int kMostPolygonsInTile = 2048;
constexpr int kMostSearchNodes = 4096;
constexpr std::size_t kTilesWorthAThread = 8;

// Rounds down rather than towards zero, which would merge the tiles on both sides of 0: with tiles
// 8 wide, -0.5 lies in tile -1 and 0.5 in tile 0.
int TileIndex(float coordinate) {
    return static_cast<int>(std::floor(coordinate / NavTile::kSize));
}

// Leaves out the layers, which play no part in building a tile from its solids.
bool ShapeTilesAlike(const NavMeshSettings& a, const NavMeshSettings& b) {
    return a.bounds.min == b.bounds.min && a.bounds.max == b.bounds.max && a.agentRadius == b.agentRadius &&
           a.agentHeight == b.agentHeight && a.stepHeight == b.stepHeight && a.highestGround == b.highestGround;
}

// The threads draw indices from one counter, so a slow job holds up nobody else. The caller works
// too, hence the loop from 1: 40 jobs on 8 cores make 5 workers, 4 of them new. Few jobs, or an
// unknown core count of 0, leave it all to the caller. get() passes on what a job threw.
template <class Job>
void RunInParallel(std::size_t count, Job job) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) job(index);
    };
    const std::size_t threads = std::min<std::size_t>(std::thread::hardware_concurrency(), count / kTilesWorthAThread);
    std::vector<std::future<void>> others;
    for (std::size_t i = 1; i < threads; ++i) others.push_back(std::async(std::launch::async, work));
    work();
    for (std::future<void>& other : others) other.get();
}

}  // namespace

NavMesh::NavMesh() {
    const dtNavMeshParams params{{0, 0, 0}, NavTile::kSize, NavTile::kSize, kMostTiles, kMostPolygonsInTile};
    if (dtStatusFailed(detour.init(&params)) || dtStatusFailed(query.init(&detour, kMostSearchNodes))) {
        throw FatalError("there is no memory for the navigation mesh");
    }
}

void NavMesh::SetColliders(const NavMeshSettings& newSettings, std::span<const NavSolid> solids) {
    const NavMeshSettings before = std::exchange(settings, newSettings);
    if (settings.bounds.IsEmpty()) {
        const Vec3 everywhere{std::numeric_limits<float>::max()};
        settings.bounds = {-everywhere, everywhere};
    }
    // Cells are tested against the bounds at height 0. This has to precede the comparison, since
    // settings kept from an earlier call are already widened and flattened.
    settings.bounds.min.y = settings.bounds.max.y = 0;
    if (!ShapeTilesAlike(before, settings)) {
        for (const auto& [place, tile] : tiles) changed.insert(place);
    }
    Distribute(solids, &NavTile::colliders);
}

void NavMesh::SetObstacles(std::span<const NavSolid> solids) {
    Distribute(solids, &NavTile::obstacles);
}

// Gives each tile its own copies of the solids within the margin, so that a tile can be built
// without its neighbours. Lists are compared in order: the same solids in another order count as a
// change.
void NavMesh::Distribute(std::span<const NavSolid> solids, std::vector<NavSolid> NavTile::*list) {
    std::map<Place, std::vector<NavSolid>> sorted;
    const float margin = NavTile::Margin(settings);
    for (const NavSolid& solid : solids) {
        const Vec3 min = glm::max(solid.WorldBounds().min - margin, settings.bounds.min);
        const Vec3 max = glm::min(solid.WorldBounds().max + margin, settings.bounds.max);
        if (min.x > max.x || min.z > max.z) continue;
        // With a margin of 0.625, a solid from x 7.5 to 7.8 spans 6.875 to 8.425 and goes into
        // tiles 0 and 1.
        for (int z = TileIndex(min.z); z <= TileIndex(max.z); ++z) {
            for (int x = TileIndex(min.x); x <= TileIndex(max.x); ++x) sorted[{x, z}].push_back(solid);
        }
    }
    // Tiles are never erased, so one that has lost its last solid is still visited below, gets an
    // empty list and is marked as changed.
    for (const auto& [place, within] : sorted) tiles.try_emplace(place);
    for (auto& [place, tile] : tiles) {
        const auto within = sorted.find(place);
        std::vector<NavSolid> now = within == sorted.end() ? std::vector<NavSolid>{} : std::move(within->second);
        if (now == tile.*list) continue;
        tile.*list = std::move(now);
        changed.insert(place);
    }
}

void NavMesh::RebuildChangedTiles() {
    if (changed.empty()) return;
    const std::vector<Place> places(changed.begin(), changed.end());
    changed.clear();
    ++version;

    std::vector<std::vector<unsigned char>> built(places.size());
    // Each job writes only to its own slot of `built` and just reads `tiles` and `settings`, so no
    // lock is needed.
    RunInParallel(places.size(), [&](std::size_t i) {
        built[i] = tiles.at(places[i]).BuildPolygons({places[i].first, places[i].second}, settings);
    });
    // One by one and in order, so that the threads have no say in ids and links.
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The old tile has to go before `polygons` is overwritten, because Detour reads that
        // buffer in place.
        if (const dtTileRef old = detour.getTileRefAt(places[i].first, places[i].second, 0)) {
            detour.removeTile(old, nullptr, nullptr);
        }
        std::vector<unsigned char>& polygons = tiles.at(places[i]).polygons = std::move(built[i]);
        if (polygons.empty()) continue;
        // Flags of 0 leave the buffer's ownership with the tile; Detour will not free it.
        if (dtStatusFailed(detour.addTile(polygons.data(), static_cast<int>(polygons.size()), 0, 0, nullptr))) {
            throw FatalError("the navigation mesh needs more than {} tiles: narrow its bounds", kMostTiles);
        }
    }
}

std::optional<NavMesh::Spot> NavMesh::NearestSpot(Vec3 point, float maxDistance) const {
    // Detour visits every place of the grid in reach, whether it has a tile or not.
    constexpr float kWidestSearch = 1000;
    const Vec3 centre = Flat(point);
    const Vec3 reach(std::min(maxDistance, kWidestSearch));
    Spot spot;
    query.findNearestPoly(glm::value_ptr(centre), glm::value_ptr(reach), &filter, &spot.polygon,
                          glm::value_ptr(spot.point));
    // The search area is a box, whose corners lie beyond `maxDistance`: at a distance of 1, a spot
    // 0.9 off in both x and z is inside the box but 1.27 away.
    if (!spot.polygon || glm::distance(spot.point, centre) > maxDistance) return std::nullopt;
    return spot;
}

bool NavMesh::IsClearBetween(const Spot& from, Vec3 to) const {
    dtRaycastHit hit{};
    query.raycast(from.polygon, glm::value_ptr(from.point), glm::value_ptr(to), &filter, 0, &hit);
    // Detour gives the fraction of the line walked before an edge stops it, or a huge value when
    // the end is reached. A failed query leaves 0, which counts as blocked.
    return hit.t >= 1;
}

const NavTile* NavMesh::TileAt(Vec3 point) const {
    const auto entry = tiles.find({TileIndex(point.x), TileIndex(point.z)});
    return entry == tiles.end() ? nullptr : &entry->second;
}

bool NavMesh::IsInWall(Vec3 point) const {
    const NavTile* tile = TileAt(point);
    return !tile || tile->IsInWall(point, settings);
}

Vec3 NavMesh::OnGround(Vec3 point) const {
    if (const NavTile* tile = TileAt(point)) point.y = tile->GroundHeight(point, settings).value_or(point.y);
    return point;
}

}  // namespace tallowin
