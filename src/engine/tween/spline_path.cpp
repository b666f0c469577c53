#include "engine/tween/spline_path.h"

#include <algorithm>
#include <vector>

namespace tallowin {

const TweenPath& SplinePath::Measured() const {
    if (!measured) {
        std::vector<Vec3> waypoints;
        for (const SceneObject* child : Object().Children()) waypoints.push_back(child->Position());
        // A path without waypoints is a point where the object stands.
        if (waypoints.empty()) waypoints.push_back(Object().Position());
        measured.emplace(waypoints, PathType::CatmullRom, resolution);
    }
    return *measured;
}

float SplinePath::Length() const {
    return Measured().Length();
}

float SplinePath::ShareAt(float metres) const {
    const float length = Length();
    return length > 0 ? std::clamp(metres / length, 0.0f, 1.0f) : 1.0f;
}

SplinePath::Sample SplinePath::Evaluate(float share) const {
    const TweenPath::Point point = Measured().At(std::clamp(share, 0.0f, 1.0f));
    const Vec3 heading = Flat(point.heading);
    const bool hasHeading = glm::length(heading) > 1e-5f;
    // A path of one point faces the way its object faces.
    return {point.position, hasHeading ? LookRotation(heading) : Object().Rotation()};
}

}  // namespace tallowin
