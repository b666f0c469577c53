/*
 * Works out what a view can see. The constructor takes the view's frustum and boils each room of
 * the scene down to a RoomSight: its box, where the eye stands, and a narrower frustum for each
 * opening that the eye can look through. Sees then tests a box first against the view's frustum
 * and next against each room whose walls part it from the eye. The answers hold for the eye and
 * the rooms as they were at construction.
 */
#include "engine/render/frame/visibility.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_access.hpp>

namespace tallowin {
namespace {

// Boxes round skinned meshes are generous and reach through the floor, so height is judged more loosely than width.
const Vec3 kRoomTolerance{0.02f, 0.8f, 0.02f};
// How far the zone of an opening reaches beyond it on each side, in the opening's own space: one
// of 1 by 2 gets a box of 2 by 3, 1 deep.
constexpr float kOpeningDepth = 0.5f;

bool Encloses(const Bounds& room, const Bounds& bounds) {
    return glm::all(glm::greaterThanEqual(bounds.min, room.min - kRoomTolerance)) &&
           glm::all(glm::lessThanEqual(bounds.max, room.max + kRoomTolerance)) && room.Contains(bounds.Centre());
}

}  // namespace

Frustum Frustum::OfClipSpace(const Mat4& worldToClip) {
    Frustum frustum;
    for (int axis = 0; axis < 3; ++axis) {
        // A point is in view while -w <= x <= w, so w + x and w - x must not be negative. The
        // planes are not normalised, which is enough for Touches, since it looks only at the sign.
        frustum.planes.push_back(glm::row(worldToClip, 3) + glm::row(worldToClip, axis));
        frustum.planes.push_back(glm::row(worldToClip, 3) - glm::row(worldToClip, axis));
    }
    return frustum;
}

Frustum Frustum::Through(Vec3 eye, const Room::Opening& opening) {
    const Vec2 half = opening.size / 2.0f;
    const std::array<Vec2, 4> corners{{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
    const auto sightLine = [&](Vec2 point) { return opening.object->ToWorld({point, 0}) - eye; };

    Frustum frustum;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vec3 normal = glm::cross(sightLine(corners[i]), sightLine(corners[(i + 1) % corners.size()]));
        // Seen from the other side, the corners run the opposite way round, so each normal is
        // turned towards the middle of the opening.
        if (glm::dot(normal, sightLine({})) < 0) normal = -normal;
        frustum.planes.emplace_back(normal, -glm::dot(normal, eye));
    }
    return frustum;
}

bool Frustum::Touches(const Bounds& bounds) const {
    const Vec3 centre = bounds.Centre();
    const Vec3 half = bounds.Size() / 2.0f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        const Vec3 normal = plane;
        // Tests the corner furthest along the normal: with normal (1, 0, 0), w 0, centre x -1 and
        // half width 2 it gives 1, so the box touches.
        return glm::dot(normal, centre) + glm::dot(glm::abs(normal), half) + plane.w >= 0;
    });
}

Visibility::Visibility(const Vantage& view) : frustum(Frustum::OfClipSpace(view.worldToClip)) {
    for (const Room& room : RenderScene::Get().rooms) rooms.push_back(SightOf(room, view.eye));
}

Visibility::RoomSight Visibility::SightOf(const Room& room, Vec3 eye) const {
    RoomSight sight{.box = room.WorldBounds()};
    sight.holdsEye = sight.box.Contains(eye);
    for (const Room::Opening& opening : room.openings) {
        if (!opening.object) continue;
        const Vec3 localEye = opening.object->ToLocal(eye);
        if (Bounds::Around({}, Vec3(opening.size, 0) + 2 * kOpeningDepth).Contains(localEye)) sight.eyeInOpening = true;

        const bool eyeOnInnerSide = localEye.z * opening.object->ToLocal(sight.box.Centre()).z > 0;
        const bool inView =
            frustum.Touches(Bounds::Around({}, {opening.size, 0}).Transformed(opening.object->Matrix()));
        // An eye outside the box but on the inner side of an opening's plane, as behind the house,
        // would see that opening only through the walls.
        if (inView && eyeOnInnerSide == sight.holdsEye) sight.openings.push_back(Frustum::Through(eye, opening));
    }
    return sight;
}

bool Visibility::Sees(const Bounds& bounds) const {
    if (bounds.IsEmpty() || !frustum.Touches(bounds)) return false;
    return std::ranges::all_of(rooms, [&](const RoomSight& room) {
        // A box that straddles a wall is hidden from neither side. One behind the walls of a room
        // with no opening in sight is hidden, unless the eye stands in an opening.
        const bool behindWalls = room.holdsEye ? !room.box.Overlaps(bounds) : Encloses(room.box, bounds);
        if (!behindWalls || room.eyeInOpening) return true;
        return std::ranges::any_of(room.openings, [&](const Frustum& opening) { return opening.Touches(bounds); });
    });
}

bool Visibility::IsIndoors(const Bounds& bounds) const {
    return std::ranges::any_of(rooms, [&](const RoomSight& room) { return Encloses(room.box, bounds); });
}

}  // namespace tallowin
