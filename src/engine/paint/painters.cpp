/*
 * Builds a stroke from a painter's settings and passes it to Paintable::PaintAll, with a function
 * that gives the colour factor and strength at each offset.
 */
#include "engine/paint/painters.h"

#include <numbers>

namespace tallowin {
namespace {

// As a share of the radius.
constexpr float kSphereRimWidth = 0.25f;

void PaintShape(const PainterSettings& settings, Vec3 point, std::function<Vec4(Vec3)> shape) {
    Paintable::PaintAll({.group = settings.group,
                         .blendMode = settings.blendMode,
                         .channels = settings.channels,
                         .color = settings.color.ToVec4(),
                         .opacity = settings.opacity,
                         .centre = point,
                         .radius = settings.radius,
                         .shape = std::move(shape)});
}

}  // namespace

void SpherePainter::Paint(Vec3 point) const {
    // Up to 0.75 radii the strength is capped at 1; at 0.9 it is 0.1 / 0.25 = 0.4.
    PaintShape(settings, point,
               [](Vec3 offset) { return Vec4(1, 1, 1, std::min((1 - glm::length(offset)) / kSphereRimWidth, 1.0f)); });
}

void DecalPainter::Paint(Vec3 point, Quat rotation) const {
    const Bitmap& picture = texture->Pixels();
    PaintShape(settings, point, [&picture, toDecal = glm::conjugate(rotation)](Vec3 offset) {
        // The square's half side is 0.707 radii, which maps to 0.5 + 0.5 = 1. Y is negated, so up
        // in the decal is a smaller uv.y.
        const Vec2 uv = Vec2(toDecal * offset) * Vec2(1, -1) / std::numbers::sqrt2_v<float> + 0.5f;
        if (!Rect{{0, 0}, {1, 1}}.Contains(uv)) return Vec4{};
        // A uv of 1 would index one past the last texel.
        const IVec2 at = glm::min(IVec2(uv * Vec2(picture.size)), picture.size - 1);
        const Vec4 premultiplied = ToChannels(picture.At(at.x, at.y));
        // Strength travels in the alpha, so it is divided out of the colour; clear texels skip the
        // division by zero.
        return premultiplied.a > 0 ? Vec4(Vec3(premultiplied) / premultiplied.a, premultiplied.a) : Vec4{};
    });
}

}  // namespace tallowin
