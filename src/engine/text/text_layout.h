// A text broken into lines, with every glyph in its place but none of them painted yet.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/text/shaped_text.h"

struct _cairo_scaled_font;

namespace tallowin {

// Every text is laid out at this one font size and then scaled, so a new window size opens no new fonts.
inline constexpr float kLayoutSize = 64;
// An inline sprite's square, and how far it hangs below the baseline, as shares of the font size.
inline constexpr float kSpriteSide = 1.15f;
inline constexpr float kSpriteDrop = 0.22f;

struct Glyph {
    enum class Kind { Letter, Emoji, Sprite };

    Kind kind = Kind::Letter;
    // Lives as long as the typesetter; null for a sprite.
    _cairo_scaled_font* font = nullptr;
    // In the font, or among the inline sprites.
    std::uint32_t index = 0;
    // Its size as a multiple of the text's.
    float scale = 1;

    auto operator<=>(const Glyph&) const = default;  // NOLINT(modernize-use-nullptr): misread by clang-tidy 14
};

struct PlacedGlyph {
    Glyph glyph;
    // On the baseline, in pixels from the block's bottom left corner.
    Vec2 origin;
    std::optional<Color> color;
    bool bold = false;
};

struct TextLayout {
    TextMetrics metrics;
    // Line by line, each from left to right.
    std::vector<PlacedGlyph> glyphs;
};

}  // namespace tallowin
