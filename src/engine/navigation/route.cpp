#include "engine/navigation/route.h"

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>

namespace tallowin {
namespace {

constexpr int kMostPolygons = 512;
constexpr int kMostCorners = 64;
constexpr std::size_t kCornersLookedAhead = 3;
// A shortcut opens up mostly as a corner is passed. Between, it is looked for on every so many moves, since the rays
// cost far more than the move.
constexpr int kMovesBetweenCuts = 8;

// The mesh keeps an agent's radius and up to a cell from walls, and half as much again from an inner corner.
float WidestWallMargin(const NavMeshSettings& settings) {
    return (settings.agentRadius + NavTile::kCellSize) * 1.5f;
}

}  // namespace

Route::Route(const NavMesh& mesh) : mesh(mesh) {
    corridor.init(kMostPolygons);
}

PathStatus Route::Plan(Vec3 from, Vec3 to, float reach) {
    const auto start = mesh.NearestSpot(from, reach);
    const auto goal = mesh.NearestSpot(to, reach);
    if (!start || !goal) return PathStatus::Invalid;

    std::array<dtPolyRef, kMostPolygons - 1> polygons{};
    int count = 0;
    mesh.Query()->findPath(start->polygon, goal->polygon, glm::value_ptr(start->point), glm::value_ptr(goal->point),
                           mesh.Filter(), polygons.data(), &count, static_cast<int>(polygons.size()));
    if (count == 0) return PathStatus::Invalid;

    const dtPolyRef last = polygons.at(static_cast<std::size_t>(count - 1));
    Vec3 end;
    mesh.Query()->closestPointOnPolyBoundary(last, glm::value_ptr(goal->point), glm::value_ptr(end));
    corridor.reset(start->polygon, glm::value_ptr(start->point));
    corridor.setCorridor(glm::value_ptr(end), polygons.data(), count);
    FindCorners();
    CutCorners();

    const bool besideMesh = glm::distance(goal->point, Flat(to)) <= WidestWallMargin(mesh.Settings());
    return last == goal->polygon && besideMesh && !mesh.IsInWall(to) ? PathStatus::Complete : PathStatus::Partial;
}

void Route::MoveTowards(Vec3 point) {
    corridor.movePosition(glm::value_ptr(point), mesh.Query(), mesh.Filter());
    // The corners beyond the next one hang on it and on the polygons past it alone, so while it stays they do too,
    // and only it is looked for: the search for all of them walks the whole way to the goal.
    if (++movesSinceCut < kMovesBetweenCuts && !corners.empty() && NextCorner() == corners.front()) return;
    FindCorners();
    CutCorners();
}

NavMesh::Spot Route::Position() const {
    return {corridor.getFirstPoly(), glm::make_vec3(corridor.getPos())};
}

Vec3 Route::End() const {
    return glm::make_vec3(corridor.getTarget());
}

float Route::Length() const {
    float length = 0;
    Vec3 from = Position().point;
    for (const Vec3& corner : corners) length += glm::distance(std::exchange(from, corner), corner);
    return length;
}

int Route::FindCorners(std::span<Vec3> found) {
    constexpr std::size_t kLargest = kMostCorners;
    std::array<float, kLargest * 3> points;
    std::array<unsigned char, kLargest> flags;
    std::array<dtPolyRef, kLargest> polygons;
    const int most = static_cast<int>(std::min(found.size(), kLargest));
    const int count =
        corridor.findCorners(points.data(), flags.data(), polygons.data(), most, mesh.Query(), mesh.Filter());
    for (int i = 0; i < count; ++i)
        found[static_cast<std::size_t>(i)] = glm::make_vec3(&points[static_cast<std::size_t>(i) * 3]);
    return count;
}

void Route::FindCorners() {
    std::array<Vec3, kMostCorners> found;
    corners.assign(found.begin(), found.begin() + FindCorners(found));
}

std::optional<Vec3> Route::NextCorner() {
    // One more, since a corner right where the route starts is dropped.
    std::array<Vec3, 2> found;
    return FindCorners(found) > 0 ? std::optional(found.front()) : std::nullopt;
}

// The search measures between the middles of edges, so over open ground it turns at tile corners that are in nobody's
// way. A later corner in plain sight takes their place.
void Route::CutCorners() {
    movesSinceCut = 0;
    if (corners.size() < 2) return;
    for (std::size_t ahead = 1; ahead <= kCornersLookedAhead && ahead < corners.size(); ++ahead) {
        const float distance = glm::distance(Position().point, corners[ahead]);
        corridor.optimizePathVisibility(glm::value_ptr(corners[ahead]), distance, mesh.Query(), mesh.Filter());
    }
    FindCorners();
}

}  // namespace tallowin
