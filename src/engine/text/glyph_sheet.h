// Makes the quads of a layout, painting each glyph into an atlas the first time it is needed. A text that changes
// every frame costs no more room than its alphabet.
#pragma once

#include <map>

#include "engine/text/atlas.h"
#include "engine/text/glyph_painter.h"
#include "engine/text/text_style.h"

namespace tallowin {

class GlyphSheet {
public:
    // On the screen glyphs lie exactly on pixels; in the world they are seen at any size and need mipmaps.
    enum class Use { Screen, World };

    GlyphSheet(const GlyphPainter& painter, Use use);

    // Glyphs are painted at `paintedSize` and stretched to the layout's own font size.
    ShapedText Compose(const TextLayout& layout, const TextStyle& style, float paintedSize);
    // Quads already handed out stay valid.
    void Forget();
    Atlas& GetAtlas() { return atlas; }

private:
    TextQuad Stamp(GlyphRequest request, Vec2 origin, float stretch);
    int PagesBegun() const { return atlas.PagesBegun() + worldLetters.PagesBegun(); }

    const GlyphPainter& painter;
    Use use;
    Atlas atlas;
    // In the world, letters, their edges and their shadows: white and tinted when drawn, so only their coverage is
    // kept on the graphics card. On the screen they share the atlas with the other pictures, in fewer draw calls.
    Atlas worldLetters;
    // Around each glyph's origin.
    std::map<GlyphRequest, TextQuad> stamps;
    int pagesWhenForgotten = 0;
};

}  // namespace tallowin
