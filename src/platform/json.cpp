/*
 * Parses and prints JSON with nlohmann's library. Both readers scan the nesting before they parse,
 * so that no value deeper than kDeepestJson is ever built from text. They differ in how they fail:
 * ParseJson returns none, LoadJsonAsset throws.
 */
#include "platform/json.h"

#include <nlohmann/json.hpp>

#include "platform/fatal_error.h"
#include "platform/files.h"

namespace tallowin {
namespace {

// Counts only brackets outside strings and leaves all other checks to the parser. The 64th open
// bracket still passes, the 65th does not.
bool IsTooDeep(std::string_view text) {
    std::ptrdiff_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (letter == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, since an escaped quote does not end the string.
            if (letter == '\\') ++i;
        } else if (letter == '[' || letter == '{') {
            if (++depth > kDeepestJson) return true;
        } else if (letter == ']' || letter == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (IsTooDeep(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

Json LoadJsonAsset(const std::filesystem::path& path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw FatalError("cannot read {}", path.string());
    if (IsTooDeep(*text)) throw FatalError("{} is nested too deeply", path.string());
    try {
        return Json::parse(*text);
    } catch (const Json::exception& error) {
        throw FatalError("{} is not valid JSON: {}", path.string(), error.what());
    }
}

std::string DumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace tallowin
