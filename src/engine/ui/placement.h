// Where a widget's own units land on the screen: a flat affine map. A widget's origin is its centre.
#pragma once

#include <optional>

#include "engine/scene/math.h"

namespace tallowin {

struct Placement {
    Vec2 origin;
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    Vec2 Direction(Vec2 local) const { return xAxis * local.x + yAxis * local.y; }
    Vec2 ToScreen(Vec2 local) const { return origin + Direction(local); }
    // The upright screen rectangle round it.
    Rect ToScreen(Rect local) const {
        const Vec2 half = local.Size() * 0.5f;
        const Vec2 reach = glm::abs(xAxis) * half.x + glm::abs(yAxis) * half.y;
        const Vec2 centre = ToScreen(local.Centre());
        return {centre - reach, centre + reach};
    }
    // None for a widget that has shrunk to nothing.
    std::optional<Vec2> ToLocal(Vec2 screen) const {
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (std::abs(area) < 1e-9f) return std::nullopt;
        const Vec2 way = screen - origin;
        return Vec2(way.x * yAxis.y - way.y * yAxis.x, way.y * xAxis.x - way.x * xAxis.y) / area;
    }
    Placement operator*(const Placement& inner) const {
        return {ToScreen(inner.origin), Direction(inner.xAxis), Direction(inner.yAxis)};
    }
};

inline Rect RectAround(Vec2 centre, Vec2 size) {
    return {centre - size * 0.5f, centre + size * 0.5f};
}
inline Rect Grown(Rect rect, float by) {
    return {rect.min - by, rect.max + by};
}
inline Rect Shifted(Rect rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}
inline Rect Intersection(Rect a, Rect b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}
inline bool IsEmpty(Rect rect) {
    return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y;
}

}  // namespace tallowin
