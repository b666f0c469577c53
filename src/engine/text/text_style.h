// How a text is set: one value that a label holds and that can be compared and copied whole. Lengths are in pixels.
#pragma once

#include "engine/scene/color.h"

namespace tallowin {

// Start is left in a left-to-right text and right in a right-to-left one.
enum class TextAlign { Start, Centre, End, Left, Right };
enum class VerticalAlign { Top, Middle, Bottom };
// Auto takes the direction of the text's first letter.
enum class TextDirection { Auto, LeftToRight, RightToLeft };
// A dark edge that keeps a text readable over the world.
enum class TextEdge { None, Outline, Shadow };

struct TextMargins {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    bool operator==(const TextMargins&) const = default;
};

// The height of a line, as a multiple of the font size, in every script.
inline constexpr float kLineHeightPerSize = 1.25f;

struct TextStyle {
    float size = 24;
    // Above 0, the text shrinks as far as this to fit the box.
    float minSize = 0;
    // The box, margins included; 0 sets no limit.
    float maxWidth = 0;
    float maxHeight = 0;
    bool wrap = true;

    TextAlign align = TextAlign::Start;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    TextDirection direction = TextDirection::Auto;
    TextMargins margins;
    // Extra room between letters and between lines, as a share of the font size.
    float letterSpacing = 0;
    float lineSpacing = 0;

    // Plays no part in shaping: hand it to TextQuad::Tint when drawing.
    Color color = kWhite;
    TextEdge edge = TextEdge::None;
    Color edgeColor = Color::Hex(0x2A1C12, 0.9f);

    bool operator==(const TextStyle&) const = default;
};

}  // namespace tallowin
