/*
 * Reads colours from text, converts them between sRGB and linear light, and mixes them by their
 * sRGB values; alpha is not converted.
 */
#include "engine/scene/color.h"

#include <charconv>
#include <glm/gtc/color_space.hpp>

namespace tallowin {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if ((text.size() != 7 && !hasAlpha) || text.front() != '#') return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, short of the end.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // "#FF000080" splits into 0xFF0000 and an alpha of 128 / 255, about 0.5.
    return hasAlpha ? Hex(value >> 8, (value & 0xFF) / 255.0f) : Hex(value);
}

Color Color::FromLinear(Vec4 linear) {
    const Vec3 shown = glm::convertLinearToSRGB(Vec3(linear));
    return {shown.r, shown.g, shown.b, linear.a};
}

Vec4 Color::ToLinear() const {
    return {glm::convertSRGBToLinear(Vec3(r, g, b)), a};
}

Color Mix(Color from, Color to, float share) {
    const Vec4 mixed = glm::mix(from.ToVec4(), to.ToVec4(), share);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

}  // namespace tallowin
