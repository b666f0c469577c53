/*
 * Computes a texel's new value, one channel at a time for a mix and all four together for paint.
 * Results may leave the range from 0 to 1, so a caller has to clamp them before storing, as
 * ToTexel does.
 */
#include "engine/paint/blend.h"

namespace tallowin {
namespace {

// A channel of 0.5 stands for 0, so 0 to 1 spans -1 to 1.
Vec3 UnpackDirection(Vec4 color) {
    return Vec3(color) * 2.0f - 1.0f;
}

Vec4 PackDirection(Vec3 direction, float alpha) {
    return {Normalized(direction) * 0.5f + 0.5f, alpha};
}

}  // namespace

float MixChannel(MixTextureOp op, float old, float color) {
    switch (op) {
        case MixTextureOp::Multiply: return old * color;
        case MixTextureOp::Add: return old + color;
        case MixTextureOp::Subtract: return old - color;
        case MixTextureOp::Override: return color;
    }
    return old;
}

Vec4 Blend(PaintBlendMode mode, const BlendInputs& inputs) {
    const auto& [old, paint, strength, original, nearby] = inputs;
    const float cover = paint.a * strength;
    // Cover already holds the paint's alpha, so blending towards alpha 1 makes texels more opaque.
    const Vec4 solidPaint(Vec3(paint), 1);
    switch (mode) {
        case PaintBlendMode::AlphaBlend: return glm::mix(old, solidPaint, cover);
        case PaintBlendMode::AlphaBlendInverse: return glm::mix(old, solidPaint, cover * (1 - old.a));
        // The paint's colour already contains its alpha; weighting it by cover would count that
        // twice.
        case PaintBlendMode::Premultiplied: return old * (1 - cover) + paint * strength;
        case PaintBlendMode::Additive: return old + paint * strength;
        case PaintBlendMode::AdditiveSoft: return old + paint * strength * (1.0f - old);
        case PaintBlendMode::Subtractive: return old - paint * strength;
        case PaintBlendMode::SubtractiveSoft: return old - paint * strength * old;
        case PaintBlendMode::Replace: return glm::mix(old, paint, strength);
        case PaintBlendMode::ReplaceOriginal: return glm::mix(old, original, strength);
        case PaintBlendMode::ReplaceCustom: return glm::mix(old, original * paint, strength);
        // Paint 0.2 at cover 0.5 multiplies by 0.6. Alpha stays.
        case PaintBlendMode::MultiplyInverseRgb: return old * Vec4(1.0f - (1.0f - Vec3(paint)) * cover, 1);
        case PaintBlendMode::Blur:
        case PaintBlendMode::Flow: return glm::mix(old, nearby, strength);
        case PaintBlendMode::NormalBlend:
            // Only the paint's sideways part is added, so it tilts the old direction, and packing
            // restores its length.
            return PackDirection(UnpackDirection(old) + UnpackDirection(paint) * Vec3(cover, cover, 0), old.a);
        case PaintBlendMode::NormalReplace:
            return PackDirection(glm::mix(UnpackDirection(old), UnpackDirection(paint), cover), old.a);
    }
    return old;
}

}  // namespace tallowin
