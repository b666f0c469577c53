// One move of a character's capsule. It goes in strides well under its radius and is pushed back out of walls after
// each, so no speed takes it through one and there is no sweep to snag on a seam.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/convex.h"

namespace tallowin {

class CharacterMotion {
public:
    struct Obstacle {
        const Convex* piece;
        // Whether it may be stepped up on.
        bool isGround;
    };

    struct Stance {
        // The capsule's lowest point.
        Vec3 feet;
        // How far above the feet the ground touches the capsule: on a kerb's edge, that is not at its tip.
        float supportHeight = 0;
        bool grounded = false;
    };

    // Deeper than this in something, a capsule overlaps it rather than leaning on it.
    static constexpr float kOverlapDepth = 0.01f;

    float radius = 0;
    float height = 0;
    float stepOffset = 0;
    std::vector<Obstacle> obstacles;

    Stance Move(Stance from, Vec3 displacement) const;

private:
    struct Freed {
        Vec3 feet;
        float depthLeft;
    };
    struct Landing {
        Stance stance;
        bool canStepUp;
    };

    Stance Stride(const Stance& from, Vec3 stride) const;
    // In these, `lift` shortens the capsule from below, so that it passes over ground that is lower.
    std::optional<Vec3> Slide(Vec3 feet, Vec3 stride, float lift) const;
    Freed PushOut(Vec3 feet, float lift) const;
    std::optional<Landing> Land(Vec3 feet, float lift, float drop) const;
    float Headroom(Vec3 feet, float rise) const;
};

}  // namespace tallowin
