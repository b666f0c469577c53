/*
 * Draws glyphs on a temporary Cairo surface and copies its pixels into a bitmap. Paint and
 * PaintFitted measure the ink with InkOf, set a transform from layout units to pixels, and leave
 * the drawing to Draw. Inside, y runs downwards as in Cairo, while placed origins and returned
 * rectangles have it upwards, so the sign flips where they meet. A sprite has to be set before it
 * is painted, for without a picture it has no ink.
 */
#include "engine/text/glyph_painter.h"

#include <algorithm>
#include <span>

namespace tallowin {
namespace {

// Cairo's pixels are premultiplied too, but packed into one word each, and its rows of these have no padding.
std::span<std::uint32_t> WordsOf(cairo_surface_t* surface) {
    // Cairo may still hold back drawing, and must finish it before the memory is touched directly.
    cairo_surface_flush(surface);
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
            static_cast<std::size_t>(cairo_image_surface_get_width(surface)) * cairo_image_surface_get_height(surface)};
}

// The surface starts out clear and the source white, so a drawing that sets no colour gives white
// shapes on transparent pixels.
template <class Drawing>
Bitmap DrawBitmap(IVec2 size, Drawing drawing) {
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    cairo_set_source_rgb(cairo.get(), 1, 1, 1);
    drawing(cairo.get());

    Bitmap bitmap(size);
    // The word holds alpha, red, green and blue from the top byte down: 0x80402010 gives red 0x40,
    // green 0x20, blue 0x10 and alpha 0x80.
    std::ranges::transform(WordsOf(surface.get()), bitmap.pixels.begin(), [](std::uint32_t word) {
        const auto byte = [word](int shift) { return static_cast<std::uint8_t>(word >> shift); };
        return Rgba{byte(16), byte(8), byte(0), byte(24)};
    });
    return bitmap;
}

// The spread is in the units of the caller's transform, like the outline itself.
void DrawLetter(cairo_t* cairo, const Glyph& glyph, float spread) {
    // The outline is taken unscaled, or Cairo would open and keep the font at every size it is painted in.
    const cairo_glyph_t atOrigin{glyph.index, 0, 0};
    // The outline is copied under the identity matrix and appended after the restore, so the
    // caller's transform scales it as a plain path.
    cairo_save(cairo);
    cairo_identity_matrix(cairo);
    cairo_set_scaled_font(cairo, glyph.font);
    cairo_glyph_path(cairo, &atOrigin, 1);
    const Owned<cairo_path_t, cairo_path_destroy> outline(cairo_copy_path(cairo));
    cairo_new_path(cairo);
    cairo_restore(cairo);

    cairo_append_path(cairo, outline.get());
    if (spread > 0) {
        // A stroke is centred on the outline, so only half its width reaches outwards. The path is
        // preserved because the fill below still needs it.
        cairo_set_line_width(cairo, 2 * spread);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cairo);
    }
    cairo_fill(cairo);
}

void DrawEmoji(cairo_t* cairo, const Glyph& glyph) {
    const cairo_glyph_t atOrigin{glyph.index, 0, 0};
    cairo_set_scaled_font(cairo, glyph.font);
    cairo_show_glyphs(cairo, &atOrigin, 1);
}

void DrawSprite(cairo_t* cairo, cairo_surface_t* picture, const Rect& frame) {
    const Vec2 size(cairo_image_surface_get_width(picture), cairo_image_surface_get_height(picture));
    // The longer side fills the frame's width: a picture of 64 by 32 in a frame 16 wide is scaled
    // by 0.25 to 16 by 8, and centred.
    const float scale = frame.Size().x / std::max(size.x, size.y);
    cairo_translate(cairo, frame.Centre().x, frame.Centre().y);
    cairo_scale(cairo, scale, scale);
    cairo_set_source_surface(cairo, picture, -size.x / 2, -size.y / 2);
    cairo_paint(cairo);
}

bool IsEmpty(const Rect& ink) {
    return ink.Size().x <= 0 || ink.Size().y <= 0;
}

}  // namespace

void GlyphPainter::SetSprite(int index, const Bitmap& picture) {
    // An empty picture therefore takes the sprite away.
    sprites.erase(index);
    if (picture.pixels.empty()) return;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.size.x, picture.size.y);
    sprites[index].reset(surface);
    std::ranges::transform(picture.pixels, WordsOf(surface).begin(), [](Rgba pixel) {
        return static_cast<std::uint32_t>(pixel.a << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b);
    });
    // Cairo has to be told that its pixels were written without its help.
    cairo_surface_mark_dirty(surface);
}

PaintedGlyph GlyphPainter::Paint(const GlyphRequest& request, int border) const {
    const Rect ink = InkOf(request.glyph);
    if (IsEmpty(ink)) return {};
    const float scale = request.fontSize / kLayoutSize;
    const Vec2 shift{request.shift, 0};
    const float reach = request.spread + static_cast<float>(border);
    // Rounding outwards keeps whole pixels around all the ink. At scale 1, ink from 1.2 to 8.6
    // with a shift of 0.5 and a reach of 1 spans 0.7 to 10.1, so the bitmap runs from 0 to 11.
    const Vec2 topLeft = glm::floor(ink.min * scale + shift - reach);
    const Vec2 bottomRight = glm::ceil(ink.max * scale + shift + reach);

    Bitmap bitmap = DrawBitmap(bottomRight - topLeft, [&](cairo_t* cairo) {
        cairo_translate(cairo, shift.x - topLeft.x, -topLeft.y);
        cairo_scale(cairo, scale, scale);
        // The transform multiplies lengths by the scale, so the spread, given in pixels, is
        // divided by it first.
        Draw(cairo, request.glyph, request.spread / scale);
    });
    return {std::move(bitmap), {{topLeft.x, -bottomRight.y}, {bottomRight.x, -topLeft.y}}};
}

Bitmap GlyphPainter::PaintFitted(const TextLayout& layout, int side) const {
    // From the layout's pixels, y upwards, to units of kLayoutSize, y downwards, in which InkOf
    // measures.
    const auto originOf = [&](const PlacedGlyph& placed) {
        return Vec2(placed.origin.x, -placed.origin.y) * kLayoutSize / layout.metrics.fontSize;
    };
    Bounds bounds;
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Rect ink = InkOf(placed.glyph);
        if (IsEmpty(ink)) continue;
        bounds.Add(Vec3(originOf(placed) + ink.min, 0));
        bounds.Add(Vec3(originOf(placed) + ink.max, 0));
    }
    // Without ink there is no size to divide by, so the square stays clear.
    if (bounds.IsEmpty()) return Bitmap(IVec2(side));

    // The longer side of the ink just fills the square: 200 by 100 units in a side of 64 give a
    // scale of 0.32, and ink of 64 by 32 pixels.
    const float scale = static_cast<float>(side) / std::max(bounds.Size().x, bounds.Size().y);
    return DrawBitmap(IVec2(side), [&](cairo_t* cairo) {
        for (const PlacedGlyph& placed : layout.glyphs) {
            const Vec2 origin = Vec2(side / 2.0f) + (originOf(placed) - Vec2(bounds.Centre())) * scale;
            const Color color = placed.color.value_or(kWhite);
            // Each glyph starts afresh, since DrawSprite leaves its own transform and source
            // behind in the context.
            cairo_identity_matrix(cairo);
            cairo_translate(cairo, origin.x, origin.y);
            cairo_scale(cairo, scale, scale);
            cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
            Draw(cairo, placed.glyph, 0);
        }
    });
}

Rect GlyphPainter::InkOf(const Glyph& glyph) const {
    if (glyph.kind == Glyph::Kind::Sprite) {
        if (!HasSprite(static_cast<int>(glyph.index))) return {};
        const float size = kLayoutSize * glyph.scale;
        // The square reaches kSpriteDrop below the baseline. The glyph's scale is applied here,
        // while the extents below come straight from the font.
        return {Vec2(0, kSpriteDrop - kSpriteSide) * size, Vec2(kSpriteSide, kSpriteDrop) * size};
    }
    const cairo_glyph_t atOrigin{glyph.index, 0, 0};
    cairo_text_extents_t extents{};
    cairo_scaled_font_glyph_extents(glyph.font, &atOrigin, 1, &extents);
    const Vec2 corner(extents.x_bearing, extents.y_bearing);
    return {corner, corner + Vec2(extents.width, extents.height)};
}

void GlyphPainter::Draw(cairo_t* cairo, const Glyph& glyph, float spread) const {
    if (glyph.kind == Glyph::Kind::Letter) {
        DrawLetter(cairo, glyph, spread);
    } else if (glyph.kind == Glyph::Kind::Emoji) {
        DrawEmoji(cairo, glyph);
    } else if (const auto sprite = sprites.find(static_cast<int>(glyph.index)); sprite != sprites.end()) {
        DrawSprite(cairo, sprite->second.get(), InkOf(glyph));
    }
}

}  // namespace tallowin
