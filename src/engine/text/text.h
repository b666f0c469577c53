// Turns rich text (see rich_text.h for the tags) into quads. Results are cached, and no font is opened before the
// first text is measured or shaped.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/text/atlas.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_style.h"
#include "platform/service.h"

namespace tallowin {

class WorldLabel;

class Text : public Service<Text> {
public:
    Text();
    ~Text();

    // For the screen, pixel for pixel. The result stays valid for as long as it is held.
    std::shared_ptr<const ShapedText> Shape(std::string_view richText, const TextStyle& style);
    // The same block without drawing a glyph.
    TextMetrics Measure(std::string_view richText, const TextStyle& style);
    // An emoji or a short text in white, fitted and centred in a square of that side.
    Bitmap Picture(std::string_view richText, int side);

    // The picture behind <sprite=index>. Register it before any text shows it.
    void SetInlineSprite(int index, const Bitmap& picture);
    // Holds the screen's glyphs; put widget shapes and icons here too, and a screen is one draw call.
    Atlas& SharedAtlas();
    // Texts shaped from now on have all their glyphs on the atlas's newest page.
    void ForgetScreenGlyphs();

    // Gives the world labels that changed their new quads. The engine calls it before it draws.
    void RefreshWorldLabels();
    bool HasOpenedFonts() const;

private:
    friend class WorldLabel;
    struct State;

    // With mipmapped glyphs, as detailed as letters of that size in the world need.
    std::shared_ptr<const ShapedText> ShapeForWorld(std::string_view richText, const TextStyle& style,
                                                    float metresPerPixel);

    std::unique_ptr<State> state;
    std::vector<Ref<WorldLabel>> staleWorldLabels;
};

}  // namespace tallowin
