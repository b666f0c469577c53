// Keyframes that move the nodes of one model. Plain data, shared by every instance of that model.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/math.h"

namespace tallowin {

struct NodePose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
};

NodePose Mix(const NodePose& from, const NodePose& to, float share);

struct AnimationClip {
    enum class Property { Position, Rotation, Scale };

    struct Track {
        // Index among the nodes that the model's clips move.
        std::size_t node = 0;
        Property property = Property::Position;
        // Holds each value until the next key instead of blending towards it.
        bool stepped = false;
        std::vector<float> times;  // Rising; at least one.
        std::vector<Vec4> values;  // One per time; a rotation as x, y, z, w.
    };

    // Overwrites what the clip moves and leaves the rest of `pose` alone.
    void Sample(float time, std::span<NodePose> pose) const;

    std::string name;
    float length = 0;
    std::vector<Track> tracks;
};

}  // namespace tallowin
