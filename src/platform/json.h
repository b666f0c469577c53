// Reading and writing JSON safely: text from a disk or a server may be anything at all.
// Include <nlohmann/json.hpp> to work with the values.
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tallowin {

using Json = nlohmann::json;

// Copying, comparing and printing a value all recurse, so a deeper one could overflow the stack.
inline constexpr int kDeepestJson = 64;

// None for malformed text, or text nested deeper than kDeepestJson. Never throws.
std::optional<Json> ParseJson(std::string_view text);

// Throws FatalError, naming the file, when it is missing or malformed.
Json LoadJsonAsset(const std::filesystem::path& path);

// On one line, unless an indent is given. Bytes that are not UTF-8 are replaced, so it never throws.
std::string DumpJson(const Json& value, int indent = -1);

}  // namespace tallowin
