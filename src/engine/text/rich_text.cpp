/*
 * Turns marked-up UTF-8 into a flat list of characters that each carry their own style. The parser
 * takes a tag or a single character from the front until nothing is left. Open tags wait on
 * stacks, one for each kind of style, and Append gives a new character whatever is on top. Tags it
 * cannot apply stay in the text as written, and a last pass ties sprites to the numbers beside
 * them.
 */
#include "engine/text/rich_text.h"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tallowin {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
// Holds a sprite's place among the characters, while its index travels in the sprite field.
constexpr char32_t kObjectCharacter = 0xFFFC;
constexpr char32_t kNoBreakSpace = 0xA0;
// In bytes, with both brackets, so that a lone "<" does not set off a search through the whole
// text.
constexpr std::size_t kLongestTag = 32;
constexpr float kSmallestScale = 0.1f;
constexpr float kLargestScale = 4;
// Every scale is another font to open, so there are only so many.
constexpr float kScaleSteps = 20;

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"black", kBlack},
    {"blue", Color::Hex(0x0000FF)},
    {"green", Color::Hex(0x00FF00)},
    {"grey", Color::Hex(0x808080)},
    {"orange", Color::Hex(0xFF8000)},
    {"purple", Color::Hex(0xA020F0)},
    {"red", Color::Hex(0xFF0000)},
    {"white", kWhite},
    {"yellow", Color::Hex(0xFFEB04)},
};

// The text is left untouched when the prefix does not match, so several can be tried in turn.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

template <class Number>
std::optional<Number> ParseUnsigned(std::string_view text) {
    // The first character must be a digit, which rules out "-5", ".5" and "inf". The whole text
    // must be used up too, so "12x" fails, as does a number too large for its type.
    if (text.empty() || !g_ascii_isdigit(text.front())) return std::nullopt;
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, color] : kNamedColors) {
        if (name == text) return color;
    }
    return Color::Parse(text);
}

// The result is a factor of the font size. At a font size of 24, "36", "36px" and "150%" all give
// 1.5.
std::optional<float> ParseScale(std::string_view text, float fontSize) {
    float whole = fontSize;
    if (text.ends_with('%')) {
        whole = 100;
        text.remove_suffix(1);
    } else if (text.ends_with("px")) {
        text.remove_suffix(2);
    }
    const std::optional<float> size = ParseUnsigned<float>(text);
    if (!size) return std::nullopt;
    // Clamped first, then rounded to steps of a twentieth: "33%" is 6.6 steps, becomes 7, and
    // gives 0.35.
    return std::round(std::clamp(*size / whole, kSmallestScale, kLargestScale) * kScaleSteps) / kScaleSteps;
}

// The text must not be empty. A malformed byte is replaced and skipped alone, so the parser always
// moves on and picks up again at the next good character.
char32_t TakeCharacter(std::string_view& text) {
    const gunichar code = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
    const bool valid = code != 0 && g_unichar_validate(code);
    // Without a buffer, GLib only returns how many bytes the character takes.
    text.remove_prefix(valid ? g_unichar_to_utf8(code, nullptr) : 1);
    return valid ? code : kReplacementCharacter;
}

// A value that could not be parsed opens nothing, and the false result leaves the tag in the text.
template <class T>
bool Open(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

// A closing tag with nothing to close is refused, and so shown as written.
template <class T>
bool Close(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
}

// A price must not be parted from its coin or gem at the end of a line.
void TieSpritesToNumbers(std::vector<RichCharacter>& text) {
    // Both neighbours must exist. The sum on the left of the comparison also keeps an empty text
    // out, where size() - 1 would wrap around.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const RichCharacter& before = text[i - 1];
        const RichCharacter& after = text[i + 1];
        const bool inPrice =
            (before.sprite && g_unichar_isdigit(after.code)) || (g_unichar_isdigit(before.code) && after.sprite);
        if (inPrice && text[i].code == ' ') text[i].code = kNoBreakSpace;
    }
}

class Parser {
public:
    explicit Parser(float fontSize) : fontSize(fontSize) {}

    std::vector<RichCharacter> Parse(std::string_view text) && {
        while (!text.empty()) {
            // The position counts from the "<": for "<b>" it is 2, the tag between is "b", and 3
            // bytes are removed.
            const std::size_t end =
                text.front() == '<' ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
            if (end != std::string_view::npos && ApplyTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                // A "<" that begins no usable tag is taken as a character, and the rest of it
                // follows in later rounds.
                Append(TakeCharacter(text));
            }
        }
        TieSpritesToNumbers(characters);
        return std::move(characters);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (TakePrefix(tag, "color=")) return Open(colors, ParseColor(tag));
        if (tag == "/color") return Close(colors);
        // An inner size replaces the outer one rather than multiplying it, as both are measured
        // against the same font size.
        if (TakePrefix(tag, "size=")) return Open(scales, ParseScale(tag, fontSize));
        if (tag == "/size") return Close(scales);
        // Only the depth of this stack matters: after two opening tags, one closing tag still
        // leaves the text bold.
        if (tag == "b") return Open(bolds, {true});
        if (tag == "/b") return Close(bolds);
        if (tag == "br") {
            Append('\n');
            return true;
        }
        if (TakePrefix(tag, "sprite=") || TakePrefix(tag, "sprite index=")) {
            const std::optional<int> index = ParseUnsigned<int>(tag);
            // The index is not compared with the sprites that exist, since the parser knows none
            // of them.
            if (index) Append(kObjectCharacter, index);
            return index.has_value();
        }
        return false;
    }

    void Append(char32_t code, std::optional<int> sprite = {}) {
        RichCharacter character{.code = code, .bold = !bolds.empty(), .sprite = sprite};
        if (!colors.empty()) character.color = colors.back();
        if (!scales.empty()) character.scale = scales.back();
        characters.push_back(character);
    }

    float fontSize;
    std::vector<Color> colors;
    std::vector<float> scales;
    std::vector<bool> bolds;
    std::vector<RichCharacter> characters;
};

}  // namespace

// A tag left open holds to the end of the text. Each call has a parser of its own, so no style
// carries over to the next.
std::vector<RichCharacter> ParseRichText(std::string_view text, float fontSize) {
    return Parser(fontSize).Parse(text);
}

}  // namespace tallowin
