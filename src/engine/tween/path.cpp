/*
 * Turns waypoints into straight pieces once, on construction, and notes how far along the line
 * each corner lies. At then finds a share of the length by binary search, so the pace stays even
 * however unevenly the corners are spaced.
 */
#include "engine/tween/path.h"

#include <algorithm>

namespace tallowin {
namespace {

// At t = 0 this is `from`. At t = 1 the three terms add up to 2 * (to - from), which gives `to`,
// so the curve passes through each waypoint.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 slope = to - before;
    const Vec3 bend = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vec3 twist = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (slope + t * (bend + t * twist));
}

}  // namespace

TweenPath::TweenPath(const std::vector<Vec3>& waypoints, PathType type, int resolution)
    : piecesPerStretch(type == PathType::Linear ? 1 : std::max(resolution, 1)) {
    const int last = static_cast<int>(waypoints.size()) - 1;
    // The end stretches lack an outer neighbour, so the end waypoint stands in for it.
    const auto at = [&](int index) { return waypoints[std::clamp(index, 0, last)]; };
    for (int stretch = 0; stretch < last; ++stretch) {
        for (int piece = 0; piece < piecesPerStretch; ++piece) {
            const float share = static_cast<float>(piece) / static_cast<float>(piecesPerStretch);
            AddCorner(CatmullRom(at(stretch - 1), at(stretch), at(stretch + 1), at(stretch + 2), share));
        }
    }
    AddCorner(waypoints.back());
}

void TweenPath::AddCorner(Vec3 corner) {
    distances.push_back(corners.empty() ? 0 : distances.back() + glm::distance(corners.back(), corner));
    corners.push_back(corner);
}

TweenPath::Point TweenPath::At(float share) const {
    const float distance = std::max(share, 0.0f) * distances.back();
    // The first distance is 0 and the one sought is never below it, so `next` is at least 1.
    // Corners at equal distances are all passed together, which keeps the division below from
    // being by zero.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances, distance) - distances.begin());
    const std::size_t passed = next - 1;
    // With 10 pieces per stretch, corner 23 lies past waypoint 2.
    const int waypoint = static_cast<int>(passed) / piecesPerStretch;
    if (next == corners.size())
        return {corners.back(), corners.back() - corners[passed > 0 ? passed - 1 : 0], waypoint};

    const Vec3 piece = corners[next] - corners[passed];
    const float along = (distance - distances[passed]) / (distances[next] - distances[passed]);
    return {corners[passed] + piece * along, piece, waypoint};
}

}  // namespace tallowin
