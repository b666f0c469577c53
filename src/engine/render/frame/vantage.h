// A camera at one moment, as the passes need it.
#pragma once

#include "engine/render/camera.h"

namespace tallowin {

struct Vantage {
    // Widths given in pixels are meant for a screen of this height, and scale with the real one.
    static constexpr float kReferenceHeight = 720;

    static Vantage Of(const Camera& camera) {
        return {.eye = camera.Object().Position(),
                .rotation = camera.Object().Rotation(),
                .worldToClip = camera.ProjectionMatrix() * camera.ViewMatrix(),
                .nearPlane = camera.nearPlane,
                .pixelSize = 2 * std::tan(glm::radians(camera.fieldOfView) / 2) / kReferenceHeight,
                .layers = camera.layers};
    }

    bool Shows(const Component& component) const { return HasLayer(layers, component.Object().GetLayer()); }
    float DistanceTo(const Bounds& bounds) const { return glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max)); }

    Vec3 eye;
    Quat rotation;
    Mat4 worldToClip{1};
    float nearPlane = 0;
    float pixelSize = 0;  // Metres that a reference pixel covers one metre ahead.
    LayerMask layers = kAllLayers;
};

}  // namespace tallowin
