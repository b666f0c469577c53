// Reads the tags of a text:
//
//   <color=red> <color=#RRGGBB> <color=#RRGGBBAA> ... </color>
//   <size=70%> <size=18> ... </size>
//   <b> ... </b>
//   <br>
//   <sprite=1> <sprite index=1>
//
// A tag that is left open lasts to the end. Anything else in angle brackets, a closing tag with nothing to close
// included, is ordinary text, and bytes that are not UTF-8 become replacement characters.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/color.h"

namespace tallowin {

struct RichCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    // A multiple of the label's font size.
    float scale = 1;
    bool bold = false;
    // The inline sprite that stands in this character's place.
    std::optional<int> sprite;
};

// `fontSize` is the size that sizes in pixels are compared with, so that they shrink along with the rest.
std::vector<RichCharacter> ParseRichText(std::string_view text, float fontSize);

}  // namespace tallowin
