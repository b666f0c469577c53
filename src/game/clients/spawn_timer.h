// When the next person of one kind is due: at once for the first, then a base time plus a random part after the last.
#pragma once

#include "engine/scene/random.h"
#include "engine/scene/time.h"

namespace tallowin {

struct SpawnTimer {
    static constexpr double kNever = -1;

    float baseSpawnTime = 0;
    float randomSpawnTime = 0;
    double lastSpawnTime = kNever;
    float nextSpawnTimeout = 0;

    bool IsDue() const { return lastSpawnTime == kNever || SinceLastSpawn() >= nextSpawnTimeout; }
    double SinceLastSpawn() const { return Time::Now() - lastSpawnTime; }
    void DrawTimeout() { nextSpawnTimeout = baseSpawnTime + Random::Value() * randomSpawnTime; }
    void Restart() {
        lastSpawnTime = Time::Now();
        DrawTimeout();
    }
};

}  // namespace tallowin
