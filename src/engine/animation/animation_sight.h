// What the camera can see of the animated models, so that only those are posed. A model out of view, behind a room's
// walls or with its shadow out of view too keeps its last pose until it comes into sight, and a far one is posed on
// every other frame: the clips still run on, so only the pose waits.
#pragma once

#include <optional>

#include "engine/render/frame/visibility.h"

namespace tallowin {

class AnimationSight {
public:
    // How far away a model is posed on every other frame only, and how far on every fourth. Even at the nearer a
    // grown-up is only some sixty pixels high, and the limbs move a pixel or two from one frame to the next.
    static constexpr float kHalfRateDistance = 12;
    static constexpr float kQuarterRateDistance = 24;

    // None without a camera: then every model is posed on every frame.
    static std::optional<AnimationSight> OfMainCamera();

    bool Shows(const Bounds& bounds, bool castsShadow) const;
    float DistanceTo(const Bounds& bounds) const { return view.DistanceTo(bounds); }
    const Mat4& WorldToClip() const { return view.worldToClip; }

private:
    AnimationSight(const Vantage& view, std::optional<Vec3> toSun);

    Vantage view;
    Visibility visibility;
    // Towards the sun, while it throws shadows.
    std::optional<Vec3> toSun;
};

}  // namespace tallowin
