// Paints glyphs with Cairo: letters in white, to be tinted later, and emoji and inline sprites in their own colours.
#pragma once

#include <cairo.h>

#include <map>

#include "engine/text/owned.h"
#include "engine/text/text_layout.h"

namespace tallowin {

// One way to paint a glyph. Lengths are in pixels.
struct GlyphRequest {
    Glyph glyph;
    float fontSize = 0;
    // Thickens a letter on every side: for bold, and for its outline.
    float spread = 0;
    // The fraction of a pixel by which it lies to the right of its origin.
    float shift = 0;

    auto operator<=>(const GlyphRequest&) const = default;  // NOLINT(modernize-use-nullptr): misread by clang-tidy 14
};

struct PaintedGlyph {
    // Empty for a glyph without ink.
    Bitmap bitmap;
    // Where the bitmap lies around the glyph's origin, in whole pixels, y upwards.
    Rect rect;
};

class GlyphPainter {
public:
    void SetSprite(int index, const Bitmap& picture);
    bool HasSprite(int index) const { return sprites.contains(index); }

    // `border` clear pixels are left around the ink.
    PaintedGlyph Paint(const GlyphRequest& request, int border) const;
    // A whole layout, with its ink fitted and centred in a square.
    Bitmap PaintFitted(const TextLayout& layout, int side) const;

private:
    // Both work in the units of kLayoutSize, around the glyph's origin, y downwards.
    Rect InkOf(const Glyph& glyph) const;
    void Draw(cairo_t* cairo, const Glyph& glyph, float spread) const;

    std::map<int, Owned<cairo_surface_t, cairo_surface_destroy>> sprites;
};

}  // namespace tallowin
