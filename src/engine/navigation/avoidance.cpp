/*
 * Tries velocities one after another against straight-line forecasts of the others and returns the
 * first that runs into nobody: full pace before half pace, small turns before large ones.
 */
#include "engine/navigation/avoidance.h"

#include <algorithm>

namespace tallowin {
namespace {

constexpr float kElbowRoom = 0.05f;
constexpr float kTurnStep = 10;
constexpr int kTurnSteps = 9;
// How much mesh a turn needs ahead of it.
constexpr float kRoomToSwerve = 0.4f;

bool RunsInto(const Pedestrian& self, Vec3 velocity, const Pedestrian& other, float seconds) {
    const Vec3 offset = other.position - self.position;
    const Vec3 closing = velocity - other.velocity;
    const float approach = glm::dot(offset, closing);
    // One who comes from behind has to look out for himself.
    if (approach <= 0 || glm::dot(offset, velocity) <= 0) return false;
    // A positive `approach` rules out a zero `closing`, so this never divides by zero. Two who are
    // 2 apart and each walk at 1 towards the other give 4 / 4, nearest after 1 second.
    const float nearestTime = std::min(approach / glm::dot(closing, closing), seconds);
    return glm::length(offset - closing * nearestTime) < self.radius + other.radius + kElbowRoom;
}

}  // namespace

Vec3 Avoid(const Pedestrian& self, std::span<const Pedestrian> others, float seconds, const NavMesh& mesh,
           const NavMesh::Spot& spot) {
    const auto isFree = [&](Vec3 velocity) {
        return std::ranges::none_of(others,
                                    [&](const Pedestrian& other) { return RunsInto(self, velocity, other, seconds); });
    };
    for (const float pace : {1.0f, 0.5f}) {
        const Vec3 straight = self.velocity * pace;
        if (isFree(straight)) return straight;
        for (int step = 1; step <= kTurnSteps; ++step) {
            for (const float side : {1.0f, -1.0f}) {
                // Goes from 10 to 90, with both sides tried at each size. A zero velocity never
                // gets this far, because RunsInto finds it free, so Normalized has a direction to
                // work with.
                const Vec3 turned = AngleAxis(side * kTurnStep * static_cast<float>(step), kUp) * straight;
                const Vec3 ahead = spot.point + Normalized(turned) * kRoomToSwerve;
                if (isFree(turned) && mesh.IsClearBetween(spot, ahead)) return turned;
            }
        }
    }
    return {};
}

}  // namespace tallowin
