#include "engine/physics/character_motion.h"

#include <algorithm>
#include <cmath>

namespace tallowin {
namespace {

constexpr float kLongestStrideInRadii = 0.4f;
constexpr int kMostPushes = 16;
constexpr float kSettledDepth = 1e-4f;
constexpr float kAllowedDepth = 2e-3f;
// Vertical sweeps use a capsule thinner by this much, so that they do not catch on a wall it leans on.
constexpr float kSkin = 3e-3f;
// A surface whose normal has less than this sideways is a floor or a ceiling, and pushes nowhere.
constexpr float kLeastWallTilt = 0.3f;
// The cosine of the steepest slope that can be walked up: 45 degrees.
constexpr float kSteepestGround = 0.7f;
constexpr float kLevelTolerance = 1e-3f;

}  // namespace

CharacterMotion::Stance CharacterMotion::Move(Stance from, Vec3 displacement) const {
    const float longest = radius * kLongestStrideInRadii;
    const int strides = std::max(1, static_cast<int>(std::ceil(glm::length(Flat(displacement)) / longest)));
    for (int i = 0; i < strides; ++i) from = Stride(from, displacement / static_cast<float>(strides));
    return from;
}

// Tries the stride with the feet lifted and then put down. Where they would come down on something that is not to be
// climbed, it is made again with the whole capsule, for which that thing is a wall.
CharacterMotion::Stance CharacterMotion::Stride(const Stance& from, Vec3 stride) const {
    if (stride.y > 0) {
        const Vec3 feet = Slide(from.feet, Flat(stride), 0).value_or(from.feet);
        return {feet + kUp * Headroom(feet, stride.y)};
    }
    // One who stands on the ground follows it down a kerb.
    const float drop = -stride.y + (from.grounded ? stepOffset : 0);
    const auto falling = [&stride](Vec3 feet) { return Stance{feet + kUp * stride.y}; };

    if (const auto feet = Slide(from.feet, Flat(stride), stepOffset)) {
        const auto landing = Land(*feet, stepOffset, drop);
        if (!landing) return falling(*feet);
        const float climb = landing->stance.feet.y + landing->stance.supportHeight - from.feet.y - from.supportHeight;
        if (climb <= (landing->canStepUp ? stepOffset : 0) + kLevelTolerance) return landing->stance;
    }
    const Vec3 feet = Slide(from.feet, Flat(stride), 0).value_or(from.feet);
    const auto landing = Land(feet, 0, drop);
    return landing ? landing->stance : falling(feet);
}

std::optional<Vec3> CharacterMotion::Slide(Vec3 feet, Vec3 stride, float lift) const {
    const Freed freed = PushOut(feet + stride, lift);
    if (freed.depthLeft <= kAllowedDepth) return freed.feet;
    // A capsule that has grown in a gap too narrow for it may move any way that does not wedge it tighter.
    const float depthBefore = PushOut(feet, lift).depthLeft;
    const bool wedged = depthBefore > 2 * kAllowedDepth;
    if (wedged && freed.depthLeft <= depthBefore + kSettledDepth) return freed.feet;
    return std::nullopt;
}

// Taking the mean of all pushes settles in the middle of a gap, where taking them in turn would rattle.
CharacterMotion::Freed CharacterMotion::PushOut(Vec3 feet, float lift) const {
    const float top = height - radius;
    for (int push = 0;; ++push) {
        Vec3 sum;
        float walls = 0;
        float deepest = 0;
        for (const Obstacle& obstacle : obstacles) {
            // The whole capsule is never nearer to anything than its middle less half its height.
            if (Nearest(*obstacle.piece, feet + kUp * (height * 0.5f)).distance > height * 0.5f) continue;
            const float bottom = std::min(radius + (obstacle.isGround ? lift : 0), top);
            const Capsule capsule{feet + kUp * bottom, feet + kUp * top, radius};
            const SurfacePoint nearest = Nearest(*obstacle.piece, capsule);
            const float tilt = glm::length(Flat(nearest.normal));
            if (nearest.distance > -kSettledDepth || tilt < kLeastWallTilt) continue;
            sum -= Flat(nearest.normal) * nearest.distance / (tilt * tilt);
            deepest = std::max(deepest, -nearest.distance);
            ++walls;
        }
        if (walls == 0 || push == kMostPushes) return {feet, deepest};
        feet += sum / walls;
    }
}

std::optional<CharacterMotion::Landing> CharacterMotion::Land(Vec3 feet, float lift, float drop) const {
    const Ray down{feet + kUp * (radius + lift), -kUp};
    float reach = lift + drop + kSkin + kLevelTolerance;
    std::optional<Landing> landing;
    for (const Obstacle& obstacle : obstacles) {
        const auto hit = Sweep(*obstacle.piece, down, radius - kSkin, reach);
        if (!hit) continue;
        reach = hit->distance;
        const Vec3 landed = feet + kUp * (lift + kSkin - hit->distance);
        // On an edge the hit's own normal leans, however level the top is.
        const bool level = Nearest(*obstacle.piece, hit->point + kUp * kSkin).normal.y >= kSteepestGround;
        landing = Landing{{landed, hit->point.y - landed.y, true}, obstacle.isGround && level};
    }
    return landing;
}

float CharacterMotion::Headroom(Vec3 feet, float rise) const {
    const Ray up{feet + kUp * (height - radius), kUp};
    for (const Obstacle& obstacle : obstacles) {
        const auto hit = Sweep(*obstacle.piece, up, radius - kSkin, rise + kSkin);
        if (hit) rise = std::max(0.0f, hit->distance - kSkin);
    }
    return rise;
}

}  // namespace tallowin
