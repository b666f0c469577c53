// The one source of chance: the same seed and the same input give the same game. The draws are our own arithmetic,
// because the standard distributions differ from one library to the next.
#pragma once

#include <cstdint>
#include <random>

#include "engine/scene/math.h"
#include "platform/service.h"

namespace tallowin {

// A seeded series of draws. The game uses Random; a stream of its own suits what must not disturb the game's.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : generator(seed) {}

    // In [0, 1], both ends possible.
    float Value();
    // Both ends possible.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // Never `max`, unless the range is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::mt19937_64 generator;
};

class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed) : stream(seed) {}

    static float Value() { return Get().stream.Value(); }
    static float Range(float min, float max) { return Get().stream.Range(min, max); }
    static int Range(int min, int max) { return Get().stream.Range(min, max); }
    static Vec2 InsideUnitCircle() { return Get().stream.InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return Get().stream.InsideUnitSphere(); }
    static Vec3 OnUnitSphere() { return Get().stream.OnUnitSphere(); }

private:
    RandomStream stream;
};

}  // namespace tallowin
