/*
 * Draws each icon as a distance function put together from strokes, discs and rounded boxes.
 * Taking the min of two distances joins shapes, and the max with a negated one cuts a hole.
 * Symmetric icons fold or turn the point first and then measure a single shape.
 */
#include "engine/ui/icon.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace tallowin {
namespace {

constexpr float kPenRadius = 0.19f;

float Stroke(Vec2 point, std::initializer_list<Vec2> corners) {
    float nearest = std::numeric_limits<float>::max();
    for (const Vec2* from = corners.begin(); from + 1 != corners.end(); ++from) {
        const Vec2 way = from[1] - *from;
        // Clamping to the segment gives a stroke round ends. Neighbouring corners must differ, or
        // this divides by zero.
        const float along = std::clamp(glm::dot(point - *from, way) / glm::dot(way, way), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::distance(point, *from + way * along));
    }
    return nearest - kPenRadius;
}

float Disc(Vec2 point, Vec2 centre, float radius) {
    return glm::distance(point, centre) - radius;
}

float RoundedBox(Vec2 point, Vec2 centre, Vec2 half, float radius) {
    const Vec2 out = glm::abs(point - centre) - half + radius;
    // The first term measures from outside the box, the second from inside, where it is negative.
    return glm::length(glm::max(out, 0.0f)) + std::min(std::max(out.x, out.y), 0.0f) - radius;
}

float ArrowRight(Vec2 point) {
    return Stroke(point, {{-0.25f, 0.66f}, {0.41f, 0}, {-0.25f, -0.66f}});
}

float Bar(Vec2 point) {
    return Stroke(point, {{-0.68f, 0}, {0.68f, 0}});
}

float Lock(Vec2 point) {
    // The absolute value turns the box's outline into a band 0.24 wide; the body covers its lower
    // part.
    const float shackle = std::abs(RoundedBox(point, {0, 0.2f}, {0.42f, 0.62f}, 0.42f)) - 0.12f;
    const float body = RoundedBox(point, {0, -0.36f}, {0.76f, 0.56f}, 0.2f);
    const float keyhole =
        std::min(Disc(point, {0, -0.24f}, 0.17f), RoundedBox(point, {0, -0.46f}, {0.08f, 0.2f}, 0.08f));
    return std::max(std::min(shackle, body), -keyhole);
}

float Gear(Vec2 point) {
    // Every tooth is the first one, turned.
    constexpr float kToothAngle = 2 * kPi / 8;
    // Folds the angle into half a tooth either side of 0: a point at 50 degrees is measured as if
    // at 5.
    const float angle = std::remainder(std::atan2(point.y, point.x), kToothAngle);
    const Vec2 folded = glm::length(point) * Vec2(std::cos(angle), std::sin(angle));
    const float tooth = RoundedBox(folded, {0.7f, 0}, {0.26f, 0.18f}, 0.09f);
    return std::max(std::min(Disc(point, {}, 0.7f), tooth), -Disc(point, {}, 0.31f));
}

}  // namespace

float DistanceToIcon(Icon icon, Vec2 point) {
    switch (icon) {
        case Icon::Tick: return Stroke(point, {{-0.7f, -0.04f}, {-0.22f, -0.52f}, {0.7f, 0.52f}});
        // Folding all four quadrants onto one lets half a diagonal draw both.
        case Icon::Cross: return Stroke(glm::abs(point), {{0, 0}, {0.58f, 0.58f}});
        case Icon::ArrowLeft: return ArrowRight(-point);
        case Icon::ArrowRight: return ArrowRight(point);
        // Swapping x and y moves the arrow's tip from (0.41, 0) to (0, 0.41).
        case Icon::ArrowUp: return ArrowRight({point.y, point.x});
        case Icon::ArrowDown: return ArrowRight({-point.y, point.x});
        case Icon::Lock: return Lock(point);
        case Icon::Gear: return Gear(point);
        case Icon::Plus: return std::min(Bar(point), Bar({point.y, point.x}));
        case Icon::Minus: break;
    }
    return Bar(point);
}

}  // namespace tallowin
