// Decides what a view can see: what is in its frustum and, across a room's walls, also in line with an opening.
#pragma once

#include <vector>

#include "engine/render/frame/vantage.h"
#include "engine/render/room.h"

namespace tallowin {

// The space on the inner side of some planes.
class Frustum {
public:
    static Frustum OfClipSpace(const Mat4& worldToClip);
    static Frustum Through(Vec3 eye, const Room::Opening& opening);

    // May also be true for a box just off a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::vector<Vec4> planes;
};

class Visibility {
public:
    explicit Visibility(const Vantage& view);

    bool Sees(const Bounds& bounds) const;
    // Wholly inside one room.
    bool IsIndoors(const Bounds& bounds) const;

private:
    struct RoomSight {
        Bounds box;
        bool holdsEye = false;
        // Standing in an opening, the eye sees both sides freely.
        bool eyeInOpening = false;
        std::vector<Frustum> openings;
    };

    RoomSight SightOf(const Room& room, Vec3 eye) const;

    Frustum frustum;
    std::vector<RoomSight> rooms;
};

}  // namespace tallowin
