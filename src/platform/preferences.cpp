/*
 * Holds the preferences in a map that is read once, at construction, and written back whole as one
 * JSON object. Changes raise `unsaved` only when something really differs, and SaveChanges writes
 * only while it is raised. A failed write leaves it raised, so the next save tries again, at the
 * latest the destructor's.
 */
#include "platform/preferences.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr std::size_t kLargestPreferences = 4 << 20;
constexpr int kIndent = 2;

// Converting a larger number to int would silently change it. A double holds every int exactly, so
// the bounds are sharp: 2147483647 passes, 2147483648 does not.
bool IsInt(const Json& value) {
    if (!value.is_number_integer()) return false;
    const auto number = value.get<double>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& dataFolder) : file(dataFolder / "preferences.json") {
    if (Load()) return;
    // Load may have stored some entries before it met the bad one.
    values.clear();
    Log::Warning("{} is damaged; starting with no preferences", file.string());
}

bool Preferences::Load() {
    const std::optional<std::string> text = ReadFile(file, kLargestPreferences);
    // No text, as on a first start, counts as no preferences yet rather than as damage.
    if (!text) return true;
    const std::optional<Json> document = ParseJson(*text);
    if (!document || !document->is_object()) return false;

    for (const auto& [key, value] : document->items()) {
        if (IsInt(value)) {
            values.emplace(key, value.get<int>());
        } else if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else {
            // A single value of another kind, such as true or 1.5, condemns the whole file.
            return false;
        }
    }
    return true;
}

// Null both for a missing key and for a value of the other type, so the getters fall back in
// either case.
template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

Preferences::~Preferences() {
    // What is still unsaved is written on the way out; a failure then is logged, since nothing is left to tell.
    try {
        SaveChanges();
    } catch (const std::exception& error) {
        Log::Error("cannot write the preferences to {}: {}", file.string(), error.what());
    }
}

bool Preferences::Set(std::string_view key, Value value) {
    Change(key, std::move(value));
    return SaveChanges();
}

void Preferences::Change(std::string_view key, Value value) {
    const auto [entry, added] = values.try_emplace(std::string(key));
    // A new entry starts as the int 0, so without `added` a first value of 0 would look unchanged
    // and never be saved.
    if (added || entry->second != value) {
        entry->second = std::move(value);
        unsaved = true;
    }
}

bool Preferences::Remove(std::string_view key) {
    if (values.erase(std::string(key)) > 0) unsaved = true;
    // Also writes out earlier changes that are still waiting, even when the key was not there.
    return SaveChanges();
}

bool Preferences::SaveChanges() {
    if (!unsaved) return true;
    Json document = Json::object();
    for (const auto& [key, value] : values) {
        document[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    unsaved = !WriteFileAtomically(file, DumpJson(document, kIndent) + '\n');
    return !unsaved;
}

}  // namespace tallowin
