// The line that a path tween follows, measured so that equal shares cover equal distances.
#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace tallowin {

class TweenPath {
public:
    struct Point {
        Vec3 position;
        Vec3 heading;
        // The last waypoint passed.
        int waypoint = 0;
    };

    // Needs at least one waypoint.
    TweenPath(const std::vector<Vec3>& waypoints, PathType type, int resolution);

    Point At(float share) const;
    float Length() const { return distances.back(); }

private:
    void AddCorner(Vec3 corner);

    int piecesPerStretch;
    std::vector<Vec3> corners;
    std::vector<float> distances;  // From the start to each corner.
};

}  // namespace tallowin
