#include "engine/text/glyph_sheet.h"

#include <cmath>

namespace tallowin {
namespace {

// As shares of the font size. The face is bold to begin with, so <b> only adds a little.
constexpr float kBoldSpread = 0.022f;
constexpr float kOutlineSpread = 0.085f;
constexpr float kShadowSpread = 0.02f;
constexpr float kShadowDrop = 0.07f;

// Smaller letters look unevenly spaced on whole pixels, so they are also painted half a pixel along.
constexpr float kHalfPixelsBelowSize = 48;
// Smaller mipmaps blur a glyph beyond its ink, and the quad must not cut that off.
constexpr int kWorldBorder = 4;
// Beyond this many pages, most glyphs belong to window sizes and languages that are long gone.
constexpr int kMostPagesKept = 3;

}  // namespace

GlyphSheet::GlyphSheet(const GlyphPainter& painter, Use use)
    : painter(painter),
      use(use),
      atlas(use == Use::World ? Texture::Mipmaps::Yes : Texture::Mipmaps::No),
      worldLetters(Texture::Mipmaps::Yes, Texture::Channels::Coverage) {}

ShapedText GlyphSheet::Compose(const TextLayout& layout, const TextStyle& style, float paintedSize) {
    if (PagesBegun() - pagesWhenForgotten >= kMostPagesKept) Forget();

    ShapedText shaped{layout.metrics};
    const float stretch = layout.metrics.fontSize / paintedSize;
    const auto add = [&](const PlacedGlyph& placed, float spread, float drop, std::optional<Color> color) {
        if (placed.bold && placed.glyph.kind == Glyph::Kind::Letter) spread += kBoldSpread;
        const GlyphRequest request{placed.glyph, paintedSize, spread * paintedSize * placed.glyph.scale};
        TextQuad quad = Stamp(request, placed.origin - Vec2(0, std::ceil(drop * layout.metrics.fontSize)), stretch);
        quad.ownColor = color;
        if (quad.sprite) shaped.quads.push_back(std::move(quad));
    };

    // All edges come first, so that none covers the letter before it.
    for (const PlacedGlyph& placed : layout.glyphs) {
        if (placed.glyph.kind != Glyph::Kind::Letter) continue;
        const Color color = style.edgeColor.WithAlpha(style.edgeColor.a * placed.color.value_or(kWhite).a);
        if (style.edge == TextEdge::Outline) add(placed, kOutlineSpread, 0, color);
        if (style.edge == TextEdge::Shadow) add(placed, kShadowSpread, kShadowDrop, color);
    }
    for (const PlacedGlyph& placed : layout.glyphs)
        add(placed, 0, 0, placed.glyph.kind == Glyph::Kind::Letter ? placed.color : kWhite);
    return shaped;
}

void GlyphSheet::Forget() {
    stamps.clear();
    pagesWhenForgotten = PagesBegun();
}

TextQuad GlyphSheet::Stamp(GlyphRequest request, Vec2 origin, float stretch) {
    if (use == Use::Screen) {
        const bool halves = request.glyph.kind == Glyph::Kind::Letter && request.fontSize < kHalfPixelsBelowSize;
        const float x = halves ? std::round(origin.x * 2) / 2 : std::round(origin.x);
        origin = {std::floor(x), std::round(origin.y)};
        request.shift = x - origin.x;
    }
    const auto [stamp, isNew] = stamps.try_emplace(request);
    if (isNew) {
        const PaintedGlyph painted = painter.Paint(request, use == Use::World ? kWorldBorder : 1);
        const bool worldLetter = use == Use::World && request.glyph.kind == Glyph::Kind::Letter;
        stamp->second = {painted.rect, (worldLetter ? worldLetters : atlas).Add(painted.bitmap)};
    }
    const Rect& rect = stamp->second.rect;
    return {{origin + rect.min * stretch, origin + rect.max * stretch}, stamp->second.sprite};
}

}  // namespace tallowin
