// Lays texts out with Pango: font fallback, shaping, both directions and line breaking. Pango gets only plain text and
// attributes, never markup. Lines are stacked here instead, so that they are equally tall in every script.
#pragma once

#include <pango/pangocairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/owned.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"

namespace tallowin {

class Typesetter {
public:
    Typesetter();

    // Chooses among the regional forms of the Han characters.
    void SetLanguage(const std::string& code);
    TextLayout Layout(std::string_view richText, const TextStyle& style);

private:
    template <class T>
    using OwnedObject = Owned<T, g_object_unref>;
    class Block;

    cairo_scaled_font_t* KeepFont(PangoFont* font);

    OwnedObject<PangoFontMap> fontMap;
    OwnedObject<PangoContext> context;
    std::vector<OwnedObject<PangoFont>> keptFonts;
};

}  // namespace tallowin
