// A text ready to draw: a block of a known size, and one quad for each glyph or inline sprite in it.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/color.h"

namespace tallowin {

struct TextQuad {
    // Pixels from the block's bottom left corner, y upwards. The top of the sprite belongs at `rect.max.y`.
    Rect rect;
    Sprite sprite;
    // Set for what does not take the label's colour: tagged text, edges, sprites and emoji. They only fade with it.
    std::optional<Color> ownColor;

    // The colour to draw the quad with in a label of this colour.
    Color Tint(Color label) const { return ownColor ? ownColor->WithAlpha(ownColor->a * label.a) : label; }
};

struct TextMetrics {
    // As wide as the longest line, plus the margins.
    Vec2 size;
    // After shrinking.
    float fontSize = 0;
    int lineCount = 0;
    // False when the text overflows its box even at the smallest size.
    bool fits = true;
    // No font had a glyph for some character, or an inline sprite is not registered.
    bool hasMissingGlyphs = false;
    bool rightToLeft = false;
    // Where the style's alignment puts the block in a larger box: (0, 0) is bottom left, (1, 1) top right.
    Vec2 anchor;

    // The block's bottom left corner when aligned in a box. Round it on the screen, to keep the glyphs sharp.
    Vec2 CornerIn(const Rect& box) const { return box.min + (box.Size() - size) * anchor; }
};

struct ShapedText : TextMetrics {
    // In drawing order.
    std::vector<TextQuad> quads;
};

}  // namespace tallowin
