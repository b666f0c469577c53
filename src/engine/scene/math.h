// The game's space: metres, Y up, +Z forward, +X right. A positive yaw turns right and a positive pitch looks down.
// Angles are in degrees; Euler angles apply Z, then X, then Y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <optional>

namespace tallowin {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

Quat FromEuler(Vec3 degrees);
// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Turns +Z to `forward` and keeps +Y as near to `up` as it can. A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// The shortest turn that takes one direction to the other.
Quat FromToRotation(Vec3 from, Vec3 to);
// 0 to 180; 0 when either vector has no length.
float AngleBetween(Vec3 a, Vec3 b);
// The unit vector, or zero for one too short to have a direction.
Vec3 Normalized(Vec3 vector);
// Wraps into [0, length).
float Repeat(float value, float length);
// The shortest way from one angle to another, in [-180, 180).
float DeltaAngle(float from, float to);
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

// The vector's shadow on the ground.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  // Unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 point;
    Vec3 normal = kUp;

    // The distance along the ray; none when it runs parallel or meets the plane behind its origin.
    std::optional<float> Raycast(const Ray& ray) const;
};

// An axis-aligned box; empty until something is added.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 centre, Vec3 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Add(Vec3 point);
    void Add(const Bounds& other);
    bool Contains(Vec3 point) const;
    bool Overlaps(const Bounds& other) const;
    Bounds Transformed(const Mat4& matrix) const;
};

// On the screen `min` is the bottom left corner; in a texture, the top left.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Centre() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace tallowin
