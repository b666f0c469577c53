/*
 * Merges two JSON files into one map of texts: the constructor stores the defaults first, then
 * writes the overrides over them by key. Nothing changes the map afterwards, so GetString only
 * looks up the result.
 */
#include "platform/settings.h"

#include <nlohmann/json.hpp>

#include "platform/fatal_error.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr const char* kFileName = "settings.json";
constexpr std::size_t kLargestSettings = 1 << 20;

}  // namespace

Settings::Settings(const Folders& folders) {
    const std::filesystem::path defaultsFile = folders.assets / "data" / kFileName;
    const Json defaults = LoadJsonAsset(defaultsFile);
    if (!defaults.is_object()) throw FatalError("{} must hold an object", defaultsFile.string());
    for (const auto& [key, value] : defaults.items()) {
        if (!value.is_string()) throw FatalError("{}: {} must be a text", defaultsFile.string(), key);
        values[key] = value.get<std::string>();
    }

    const std::filesystem::path overridesFile = folders.data / kFileName;
    const std::optional<std::string> text = ReadFile(overridesFile, kLargestSettings);
    // With no text to read the defaults stand, and no warning is logged.
    if (!text) return;
    const std::optional<Json> overrides = ParseJson(*text);
    if (!overrides || !overrides->is_object()) {
        Log::Warning("{} is damaged; using the default settings", overridesFile.string());
        return;
    }
    for (const auto& [key, value] : overrides->items()) {
        if (value.is_string()) {
            // An override need not name a known key: one that the defaults lack is added, and
            // GetString finds it too.
            values[key] = value.get<std::string>();
        } else {
            Log::Warning("{}: {} is not a text; using its default", overridesFile.string(), key);
        }
    }
}

std::string Settings::GetString(std::string_view key) const {
    const auto found = values.find(key);
    // A key stored with an empty text gives the same result as an unknown one.
    return found == values.end() ? std::string() : found->second;
}

}  // namespace tallowin
