// A smooth path through the children of its object, in their order: the road that a vehicle drives along. It is
// measured once, on first use, so its waypoints stay where they were when it was first asked.
#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/tween/path.h"

namespace tallowin {

class SplinePath : public Component {
public:
    struct Sample {
        Vec3 position;
        // Facing the way along the path, upright.
        Quat rotation;
    };

    // Straight pieces per stretch between two waypoints.
    int resolution = 10;

    // `share` runs from 0, the first waypoint, to 1, the last; beyond either end it stays there.
    Sample Evaluate(float share) const;
    // The share at which a follower has covered this many metres.
    float ShareAt(float metres) const;
    float Length() const;

private:
    const TweenPath& Measured() const;

    mutable std::optional<TweenPath> measured;
};

}  // namespace tallowin
