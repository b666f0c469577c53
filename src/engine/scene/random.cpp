/*
 * Turns raw 64-bit numbers into ranges and evenly spread points. Each draw advances the generator,
 * so the number and order of draws are part of the result.
 */
#include "engine/scene/random.h"

#include <cmath>

namespace tallowin {

float RandomStream::Value() {
    constexpr int kBits = 24;  // What a float holds exactly.
    return static_cast<float>(generator() >> (64 - kBits)) / static_cast<float>((1 << kBits) - 1);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the span of two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator() % count));
}

Vec2 RandomStream::InsideUnitCircle() {
    // Area grows with the radius squared; without the root, points would crowd the centre.
    const float radius = std::sqrt(Value());
    const float angle = Range(0.0f, 2 * kPi);
    return radius * Vec2(std::cos(angle), std::sin(angle));
}

Vec3 RandomStream::InsideUnitSphere() {
    const float radius = std::cbrt(Value());
    return radius * OnUnitSphere();
}

Vec3 RandomStream::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace tallowin
