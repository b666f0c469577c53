/*
 * Decides which way a text runs, and fences off numbers that stand among right-to-left letters.
 * IsolateNumbers walks the text once, remembering the direction of the last letter, and asks
 * EndOfNumber how far a number reaches. Letters are judged by their script: Arabic and Hebrew run
 * right to left, and others count as left to right.
 */
#include "engine/text/reading_order.h"

#include <glib.h>

#include <string_view>

namespace tallowin {
namespace {

constexpr char32_t kLeftToRightIsolate = 0x2066;
constexpr char32_t kEndOfIsolate = 0x2069;
constexpr std::u32string_view kSigns = U"+-−$€£¥#×";
constexpr std::u32string_view kDigits = U"0123456789";
constexpr std::u32string_view kSeparators = U".,:/-";
constexpr std::u32string_view kUnits = U"%$";

bool IsRightToLeftLetter(char32_t letter) {
    const GUnicodeScript script = g_unichar_get_script(letter);
    constexpr char32_t kArabicStretch = 0x0640;  // Belongs to no one script.
    return script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_HEBREW || letter == kArabicStretch;
}

// `start` itself when no number begins there.
std::size_t EndOfNumber(const std::vector<RichCharacter>& text, std::size_t start) {
    // False beyond the end of the text, so the loops below can look ahead without checks of their
    // own.
    const auto isOneOf = [&](std::size_t index, std::u32string_view set) {
        return index < text.size() && set.find(text[index].code) != std::u32string_view::npos;
    };
    constexpr std::size_t kMostSigns = 2;
    std::size_t end = start;
    while (end < start + kMostSigns && isOneOf(end, kSigns)) ++end;
    // Signs without a digit after them are no number.
    if (!isOneOf(end, kDigits)) return start;
    while (isOneOf(end, kDigits) || (isOneOf(end, kSeparators) && isOneOf(end + 1, kDigits))) ++end;
    // A separator counts only between digits. In "-$12.50%," the two signs, the digits with their
    // point and the unit make 8 characters, and the comma stays outside.
    return isOneOf(end, kUnits) ? end + 1 : end;
}

// The invisible character copies its neighbour's style, so it brings no colour, weight or scale of
// its own.
RichCharacter Beside(RichCharacter neighbour, char32_t code) {
    neighbour.code = code;
    return neighbour;
}

}  // namespace

bool IsRightToLeft(const std::vector<RichCharacter>& text, TextDirection direction) {
    if (direction != TextDirection::Auto) return direction == TextDirection::RightToLeft;
    for (const RichCharacter& character : text) {
        if (g_unichar_isalpha(character.code)) return IsRightToLeftLetter(character.code);
    }
    return false;
}

std::vector<RichCharacter> IsolateNumbers(const std::vector<RichCharacter>& text, bool rightToLeft) {
    std::vector<RichCharacter> result;
    result.reserve(text.size());
    bool amongRightToLeft = rightToLeft;
    for (std::size_t index = 0; index < text.size();) {
        const char32_t code = text[index].code;
        if (g_unichar_isalpha(code)) amongRightToLeft = IsRightToLeftLetter(code);
        // Each line starts again in the direction of the whole text, whatever the last letter
        // before it was.
        if (code == '\n') amongRightToLeft = rightToLeft;

        // A number after a Latin word is left alone, even in a right-to-left text.
        const std::size_t end = amongRightToLeft ? EndOfNumber(text, index) : index;
        if (end == index) {
            result.push_back(text[index++]);
            continue;
        }
        result.push_back(Beside(text[index], kLeftToRightIsolate));
        while (index < end) result.push_back(text[index++]);
        result.push_back(Beside(text[end - 1], kEndOfIsolate));
    }
    return result;
}

}  // namespace tallowin
