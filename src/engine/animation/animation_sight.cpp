#include "engine/animation/animation_sight.h"

#include <utility>

#include "engine/render/lights.h"
#include "engine/render/quality.h"

namespace tallowin {
namespace {

// Lower than this, the sun throws no shadows that are drawn.
constexpr float kLowestShadowSun = 0.15f;

// The box round a thing and the shadow that it throws on the ground it stands on.
Bounds WithShadow(Bounds bounds, Vec3 toSun) {
    const Vec3 throwOff = -Flat(toSun) / toSun.y * std::max(bounds.max.y, bounds.Size().y);
    bounds.Add(Bounds{bounds.min + throwOff, bounds.max + throwOff});
    bounds.min.y = std::min(bounds.min.y, 0.0f);
    return bounds;
}

}  // namespace

std::optional<AnimationSight> AnimationSight::OfMainCamera() {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    std::optional<Vec3> toSun;
    if (Quality::Get().HasShadows()) {
        const Sun* sun = RenderScene::Get().suns.First();
        // Then the scene is lit by a sun of the renderer's own choosing, and a shadow might fall anywhere.
        if (!sun) return std::nullopt;
        toSun = -sun->Object().Forward();
        if (toSun->y < kLowestShadowSun) toSun.reset();
    }
    return AnimationSight(Vantage::Of(*camera), toSun);
}

AnimationSight::AnimationSight(const Vantage& view, std::optional<Vec3> toSun)
    : view(view), visibility(view), toSun(std::move(toSun)) {}

bool AnimationSight::Shows(const Bounds& bounds, bool castsShadow) const {
    if (visibility.Sees(bounds)) return true;
    // Nothing wholly indoors throws a shadow.
    return castsShadow && toSun && !visibility.IsIndoors(bounds) && visibility.Sees(WithShadow(bounds, *toSun));
}

}  // namespace tallowin
