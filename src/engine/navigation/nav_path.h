// A way across the navigation mesh, as the corners of a line.
#pragma once

#include <vector>

#include "engine/scene/math.h"

namespace tallowin {

enum class PathStatus {
    Complete,
    // Ends as near to the destination as one can walk.
    Partial,
    // One of the ends is not on the mesh; there are no corners.
    Invalid,
};

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    // From the start to the end, both included.
    std::vector<Vec3> corners;

    float Length() const {
        float length = 0;
        for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
        return length;
    }
};

}  // namespace tallowin
