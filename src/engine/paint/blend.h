// The arithmetic of painting: how paint, or a plain colour, is worked into a texel. Channels run from 0 to 1.
#pragma once

#include "engine/render/texture.h"

namespace tallowin {

enum class MixTextureOp { Multiply, Add, Subtract, Override };

enum class PaintBlendMode {
    AlphaBlend,
    // Goes under what is there, as far as that is clear.
    AlphaBlendInverse,
    Premultiplied,
    Additive,
    // The soft modes slow down as a channel nears its end.
    AdditiveSoft,
    Subtractive,
    SubtractiveSoft,
    // Towards the paint's colour, alpha and all.
    Replace,
    // Towards the colour that the texture is cleared to.
    ReplaceOriginal,
    // Towards that colour, tinted by the paint's.
    ReplaceCustom,
    MultiplyInverseRgb,
    Blur,
    // These two read red, green and blue as a direction.
    NormalBlend,
    NormalReplace,
    // Drags the texels along, in the direction that the paint's red and green give.
    Flow,
};

struct BlendInputs {
    Vec4 old;
    Vec4 paint;
    // From 0, which changes nothing, to 1.
    float strength = 1;
    Vec4 original;
    // For Blur the mean of the texels around, for Flow the one upstream.
    Vec4 nearby;
};

// Neither limits its result.
float MixChannel(MixTextureOp op, float old, float color);
Vec4 Blend(PaintBlendMode mode, const BlendInputs& inputs);

inline Vec4 ToChannels(Rgba texel) {
    return Vec4(texel.r, texel.g, texel.b, texel.a) * (1.0f / 255);
}

inline Rgba ToTexel(Vec4 channels) {
    const glm::u8vec4 bytes(glm::clamp(channels, 0.0f, 1.0f) * 255.0f + 0.5f);
    return {bytes.x, bytes.y, bytes.z, bytes.w};
}

// A mask's channel is set from half way up.
inline bool IsChannelSet(std::uint8_t channel) {
    return channel >= 128;
}

}  // namespace tallowin
