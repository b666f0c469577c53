// What a text needs before Unicode's bidirectional rules order it the way a shopper expects.
#pragma once

#include <vector>

#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

namespace tallowin {

// With Auto the first letter decides, and a text without letters runs left to right.
bool IsRightToLeft(const std::vector<RichCharacter>& text, TextDirection direction);

// Among right-to-left words the rules would show "$12.50" as "12.50$" and "+10%" as "%10+". This fences each such
// number off, signs included, with invisible characters.
std::vector<RichCharacter> IsolateNumbers(const std::vector<RichCharacter>& text, bool rightToLeft);

}  // namespace tallowin
