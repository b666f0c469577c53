/*
 * Turns a tile's solids into Detour polygons, and tells ground from wall at single spots. Both
 * rest on Plot, which gathers the highest ground and the lowest wall over a spot. BuildPolygons
 * makes a plot for each cell, gives Recast a span where the plot is open, and has it erode the
 * area, split it into regions, trace contours and form polygons, which ToDetour flattens and
 * packs. The tile itself is only read here, so several can be built at once.
 */
#include "engine/navigation/nav_tile.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <memory>

#include "platform/fatal_error.h"

namespace tallowin {
namespace {

constexpr float kCellSize = NavTile::kCellSize;
constexpr float kCellHeight = 0.02f;
// A little under half a cell, so that a wall which ends on a cell's edge does not claim the next cell.
constexpr float kCellReach = kCellSize * 0.49f;
// Spans the seam between two floors.
constexpr float kSpotReach = 1e-3f;
// Recast's own measures, in cells.
constexpr int kSmallestRegion = 8;
constexpr int kMergedRegion = 400;
// In cells, so an outline may stray about 0.11 from the true edge.
constexpr float kOutlineError = 0.9f;
// A dtQueryFilter turns away polygons that have no flag set.
constexpr unsigned short kWalkableFlag = 1;

// What is known of one spot once every solid over it has been added.
struct Plot {
    static constexpr float kFar = std::numeric_limits<float>::max();

    float ground = -kFar;
    float lowestWall = kFar;

    // Takes the highest ground and the lowest wall, so the order of solids does not matter. By the
    // default settings a slab with its top at 0.1 is ground, one with its top at 0.9 is a wall,
    // and one with its top below -1.35 is ignored.
    void Add(const NavSolid& solid, Vec3 spot, float halfWidth, const NavMeshSettings& settings) {
        const auto column = solid.ColumnAt(spot, halfWidth);
        if (!column || column->top < LowestGround(settings)) return;
        if (solid.CanBeGround() && column->top <= settings.highestGround) {
            ground = std::max(ground, column->top);
        } else {
            lowestWall = std::min(lowestWall, column->bottom);
        }
    }
    bool HasGround() const { return ground > -kFar; }
    // With ground at 0 and an agent 1.8 high, a beam whose underside is at 2 leaves the spot open
    // and one at 1.5 closes it. A wall that starts below the ground closes it too.
    bool IsOpen(const NavMeshSettings& settings) const {
        return HasGround() && lowestWall >= ground + settings.agentHeight;
    }

    // Anything lower could be a second storey.
    static float LowestGround(const NavMeshSettings& settings) { return settings.highestGround - settings.agentHeight; }
};

Plot Survey(const NavTile& tile, Vec3 spot, const NavMeshSettings& settings) {
    Plot plot;
    for (const NavSolid& solid : tile.colliders) plot.Add(solid, spot, kSpotReach, settings);
    for (const NavSolid& solid : tile.obstacles) plot.Add(solid, spot, kSpotReach, settings);
    return plot;
}

// Rounds up, so that the mesh never keeps less than the radius from a wall: 0.25 gives 2 cells,
// 0.3 gives 3.
int RadiusInCells(const NavMeshSettings& settings) {
    return static_cast<int>(std::ceil(settings.agentRadius / kCellSize));
}

// Erosion also eats inwards from the field's edge, so the border must be wider than the radius for
// the tile proper to be spared.
int BorderInCells(const NavMeshSettings& settings) {
    return RadiusInCells(settings) + 3;
}

// Rounds to the nearest, because a quotient such as 0.3 / 0.02 can come out just under 15 and a
// plain cast would make it 14.
int ToHeightCells(float height) {
    return static_cast<int>(std::lround(height / kCellHeight));
}

void Require(bool succeeded) {
    if (!succeeded) throw FatalError("a tile of the navigation mesh could not be built");
}

// Pairs a Recast allocation with the function that frees it, so that nothing leaks when a later
// Require throws.
template <class T>
auto Owned(T* allocated, void (*free)(T*)) {
    Require(allocated != nullptr);
    return std::unique_ptr<T, void (*)(T*)>(allocated, free);
}

// Gives the field one span for each cell of open ground. Recast's own rasteriser would leave big boxes hollow.
void Rasterise(const NavTile& tile, const NavMeshSettings& settings, rcContext& context, rcHeightfield& field) {
    const Vec3 origin = glm::make_vec3(field.bmin);
    const auto centreOf = [&](int x, int z) { return origin + (Vec3(x, 0, z) + 0.5f) * kCellSize; };
    // Solids may reach past the field, so their corners are clamped to its outer cells. Using the
    // width for both axes relies on the field being square.
    const auto cellOf = [&](Vec3 point) {
        return glm::ivec3(glm::clamp(Flat(point - origin) / kCellSize, 0.0f, static_cast<float>(field.width - 1)));
    };
    std::vector<Plot> plots(static_cast<std::size_t>(field.width) * field.height);
    const auto plotAt = [&](int x, int z) -> Plot& {
        return plots[static_cast<std::size_t>(z) * field.width + static_cast<std::size_t>(x)];
    };

    for (const auto* solids : {&tile.colliders, &tile.obstacles}) {
        for (const NavSolid& solid : *solids) {
            const glm::ivec3 first = cellOf(solid.WorldBounds().min);
            const glm::ivec3 last = cellOf(solid.WorldBounds().max);
            for (int z = first.z; z <= last.z; ++z) {
                for (int x = first.x; x <= last.x; ++x) plotAt(x, z).Add(solid, centreOf(x, z), kCellReach, settings);
            }
        }
    }
    // Waits until all solids are in, since any of them could still raise a cell's ground or close
    // it with a wall.
    for (int z = 0; z < field.height; ++z) {
        for (int x = 0; x < field.width; ++x) {
            if (!plotAt(x, z).IsOpen(settings) || !settings.bounds.Contains(Flat(centreOf(x, z)))) continue;
            // Heights count from the field's floor, below which Plot accepts no ground, so the
            // number cannot be negative. The extra 1 keeps a span from being empty when the ground
            // lies right on that floor. By the default settings the floor is at -1.35, and ground
            // at 0.05 gives 70 + 1.
            const auto top = static_cast<unsigned short>(ToHeightCells(plotAt(x, z).ground - origin.y) + 1);
            Require(rcAddSpan(&context, field, x, z, 0, top, RC_WALKABLE_AREA, 0));
        }
    }
}

std::vector<unsigned char> ToDetour(rcPolyMesh& mesh, IVec2 place, const NavMeshSettings& settings) {
    // Recast stores x, y and z in turn; clearing y puts the whole mesh at height 0, where NavMesh
    // searches.
    for (int vertex = 0; vertex < mesh.nverts; ++vertex) mesh.verts[vertex * 3 + 1] = 0;
    std::fill_n(mesh.flags, mesh.npolys, kWalkableFlag);

    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyFlags = mesh.flags;
    params.polyAreas = mesh.areas;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.tileX = place.x;
    params.tileY = place.y;
    rcVcopy(params.bmin, glm::value_ptr(Flat(glm::make_vec3(mesh.bmin))));
    rcVcopy(params.bmax, glm::value_ptr(Flat(glm::make_vec3(mesh.bmax)) + kUp));
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.stepHeight;
    params.cs = kCellSize;
    params.ch = kCellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // Detour allocated the data, so dtFree has to release it. The copy is what the tile goes on to
    // keep.
    std::vector<unsigned char> polygons(data, data + size);
    dtFree(data);
    return polygons;
}

}  // namespace

// The same width as the border in BuildPolygons, so the border's cells see every solid that bears
// on them.
float NavTile::Margin(const NavMeshSettings& settings) {
    return static_cast<float>(BorderInCells(settings)) * kCellSize;
}

std::vector<unsigned char> NavTile::BuildPolygons(IVec2 place, const NavMeshSettings& settings) const {
    if (colliders.empty()) return {};
    const int border = BorderInCells(settings);
    // Builds more than the tile, by default 64 + 2 * 5 = 74 cells a side, so that ground and walls
    // just outside shape its edge as they do the neighbour's and the two meet without a gap.
    const int width = kCells + 2 * border;
    Vec3 min = Vec3(place.x, 0, place.y) * kSize - Margin(settings);
    Vec3 max = min + static_cast<float>(width) * kCellSize;
    // Spans the ground heights that Plot accepts, with an agent's height to spare above the
    // highest.
    min.y = Plot::LowestGround(settings);
    max.y = settings.highestGround + settings.agentHeight;

    rcContext context(/*state=*/false);
    const auto field = Owned(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, width, width, glm::value_ptr(min), glm::value_ptr(max), kCellSize,
                                kCellHeight));
    Rasterise(*this, settings, context, *field);
    if (rcGetHeightFieldSpanCount(&context, *field) == 0) return {};

    const auto compact = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, ToHeightCells(settings.agentHeight), ToHeightCells(settings.stepHeight),
                                      *field, *compact));
    // The order matters: regions are grown from the distance field, which has to be measured on
    // the area already eroded. The border is kept out of the regions, and so out of the polygons.
    Require(rcErodeWalkableArea(&context, RadiusInCells(settings), *compact));
    Require(rcBuildDistanceField(&context, *compact));
    Require(rcBuildRegions(&context, *compact, border, kSmallestRegion, kMergedRegion));

    const auto contours = Owned(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *compact, kOutlineError, /*maxEdgeLen=*/0, *contours));
    if (contours->nconts == 0) return {};
    const auto mesh = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *mesh));
    // Detour refuses to make a tile without polygons, so an empty mesh returns here rather than
    // failing in Require.
    return mesh->npolys == 0 ? std::vector<unsigned char>{} : ToDetour(*mesh, place, settings);
}

// Gives the ground even where a wall stands over it; whether one can stand there is for IsInWall
// to say.
std::optional<float> NavTile::GroundHeight(Vec3 spot, const NavMeshSettings& settings) const {
    const Plot plot = Survey(*this, spot, settings);
    return plot.HasGround() ? std::optional(plot.ground) : std::nullopt;
}

// A spot without ground counts as wall too, as does one with too little headroom.
bool NavTile::IsInWall(Vec3 spot, const NavMeshSettings& settings) const {
    return !Survey(*this, spot, settings).IsOpen(settings);
}

}  // namespace tallowin
