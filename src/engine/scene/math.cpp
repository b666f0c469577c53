/*
 * Builds and takes apart rotations, wraps angles, and tests rays and boxes in the game's space.
 * Directions pass through Normalized, whose zero result marks one too short to use, and angle
 * differences rest on Repeat.
 */
#include "engine/scene/math.h"

#include <algorithm>
#include <cmath>

namespace tallowin {
namespace {

constexpr float kShortestDirection = 1e-5f;
// Beyond this sine of the pitch, yaw and roll turn about the same axis.
constexpr float kGimbalLockSine = 0.999999f;

Vec3 AnyPerpendicular(Vec3 direction) {
    // A cross product of near parallel vectors is close to zero, so a steep direction is crossed
    // with forward instead of up.
    return glm::normalize(glm::cross(direction, std::abs(direction.y) < 0.9f ? kUp : kForward));
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    // A pitch of 30 gives a forward.y of -0.5 over a level length of 0.87, and so 30 again.
    Vec3 radians{std::atan2(-forward.y, glm::length(Flat(forward))), 0, 0};
    if (std::abs(forward.y) < kGimbalLockSine) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, forward has no level part to read yaw from. Roll stays 0
        // and yaw, read from the right axis, takes the whole turn.
        radians.y = std::atan2(-right.z, right.x);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // Along `up` there is no sideways axis to build on.
    if (x == Vec3{}) return FromToRotation(kForward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // For opposite directions both parts of the quaternion below vanish, and a half turn about any
    // perpendicular axis will do.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    // This is the half-angle quaternion before scaling: for a right angle, 1 and a unit axis
    // become 0.707 each.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

float AngleBetween(Vec3 a, Vec3 b) {
    if (glm::length(a) * glm::length(b) < 1e-15f) return 0;
    // Needs no unit vectors and stays accurate near 0 and 180, where an arc cosine does not.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vec3{};
}

float Repeat(float value, float length) {
    // Rounding down also wraps negatives: -30 in 360 gives -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding lands a tiny negative value on `length` itself.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10: -340 + 180 wraps to 200, less 180 is 20.
    return Repeat(to - from + 180, 360) - 180;
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    const float distance = glm::dot(point - ray.origin, normal) / approach;
    return distance > 0 ? std::optional(distance) : std::nullopt;
}

void Bounds::Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

bool Bounds::Contains(Vec3 point) const {
    return Overlaps({point, point});
}

bool Bounds::Overlaps(const Bounds& other) const {
    // Boxes that merely touch overlap, which lets Contains pass a box of no size.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::greaterThanEqual(max, other.min));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    // Absolute axes give the extent along each world axis: a unit cube turned 45 degrees about Y
    // becomes 1.41 wide in x and z.
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(matrix * Vec4(Centre(), 1), reach * Size());
}

}  // namespace tallowin
