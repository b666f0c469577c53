/*
 * Loads the list of languages and their tables of texts, chooses the language to start in, and
 * looks texts up by key. The English table is loaded once and kept beside the selected one, to
 * fill its gaps. Load replaces the table, the index and the reading direction together, and both
 * the constructor and Select go through it. Lists and tables of the wrong shape end in a
 * FatalError.
 */
#include "engine/text/localization.h"

#include <glib.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/text/owned.h"
#include "engine/text/reading_order.h"
#include "platform/fatal_error.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace tallowin {
namespace {

constexpr char kEnglish[] = "en";
constexpr char kLanguagePreference[] = "language";
constexpr std::size_t kNoLocale = std::string::npos;

// The order of the file is kept, and gives the indices that Select takes.
std::vector<Locale> LoadLocales(const std::filesystem::path& file) {
    const nlohmann::json list = LoadJsonAsset(file);
    if (!list.is_array()) throw FatalError("{}: expected a list of languages", file.string());
    std::vector<Locale> locales;
    for (const nlohmann::json& entry : list) {
        const auto field = [&](const char* name) {
            // Entries are counted from 1 in the message: after two good ones, the faulty one is
            // language 3.
            if (!entry.contains(name) || !entry[name].is_string())
                throw FatalError("{}: language {} has no \"{}\"", file.string(), locales.size() + 1, name);
            return entry[name].get<std::string>();
        };
        locales.push_back({field("code"), field("name")});
    }
    // The constructor falls back on English last of all, so its index must exist.
    if (std::ranges::find(locales, kEnglish, &Locale::code) == locales.end())
        throw FatalError("{}: \"{}\" is not listed", file.string(), kEnglish);
    return locales;
}

}  // namespace

// The members are initialised in the order of their declaration, which matters here: the list and
// the English table are both read from the folder.
Localization::Localization(std::filesystem::path stringsFolder, std::string_view forcedLanguage,
                           std::string_view systemLanguage)
    : folder(std::move(stringsFolder)), locales(LoadLocales(folder / "locales.json")), english(LoadTable(kEnglish)) {
    std::size_t index = IndexOf(forcedLanguage);
    // Only an unknown forced language is an error. A remembered or system language that is not
    // listed passes the choice on to the next.
    if (index == kNoLocale && !forcedLanguage.empty()) {
        std::string choices;
        for (const Locale& locale : locales) choices += (choices.empty() ? "" : ", ") + locale.code;
        throw FatalError("unknown language \"{}\": choose one of {}", forcedLanguage, choices);
    }
    if (index == kNoLocale) index = IndexOf(Preferences::Get().GetString(kLanguagePreference, ""));
    if (index == kNoLocale) index = IndexOf(systemLanguage);
    if (index == kNoLocale) index = IndexOf(kEnglish);
    Load(index);
}

void Localization::Select(std::size_t index) {
    // An index out of range changes nothing and is not remembered.
    if (index >= locales.size()) return;
    const bool changed = index != selected;
    if (changed) Load(index);
    // Saved even when the language stays the same, because it may have come from the system or
    // been forced, and is now a choice. Listeners are called last, when the new texts are in
    // place.
    Preferences::Get().SetString(kLanguagePreference, Selected().code);
    if (changed) LocaleChanged.Raise();
}

std::string Localization::Translate(std::string_view key, const std::vector<TextArgument>& arguments) {
    if (const std::string* pattern = Find(key)) return FormatText(*pattern, arguments);
    // The emplace succeeds only the first time, so a key missing from a text drawn every frame
    // does not flood the log.
    if (reportedKeys.emplace(key).second) Log::Error("No text for the key \"{}\"", key);
    return std::string(key);
}

std::string Localization::ToUpper(std::string_view text) const {
    // Letter by letter, since GLib's rules for whole strings follow the process locale.
    const Owned<char, g_free> valid(g_utf8_make_valid(std::string(text).c_str(), -1));
    std::string upper;
    for (const char* next = valid.get(); *next; next = g_utf8_next_char(next)) {
        const gunichar letter = g_utf8_get_char(next);
        // One letter becomes two here, which a mapping from letter to letter cannot do: "straße"
        // gives "STRASSE".
        if (letter == U'ß') {
            upper += "SS";
        } else if (letter == U'i' && Selected().code == "tr") {
            upper += "İ";
        } else {
            // Room for the longest sequence GLib writes. It adds no terminator, so the returned
            // length says how much to append.
            char bytes[6];
            upper.append(bytes, g_unichar_to_utf8(g_unichar_toupper(letter), bytes));
        }
    }
    return upper;
}

std::size_t Localization::IndexOf(std::string_view code) const {
    const auto found = std::ranges::find(locales, code, &Locale::code);
    return found == locales.end() ? kNoLocale : found - locales.begin();
}

Localization::Table Localization::LoadTable(std::string_view code) const {
    const std::filesystem::path file = folder / fmt::format("{}.json", code);
    const nlohmann::json texts = LoadJsonAsset(file);
    if (!texts.is_object()) throw FatalError("{}: expected an object of keys and texts", file.string());
    Table loaded;
    for (const auto& [key, text] : texts.items()) {
        if (!text.is_string()) throw FatalError("{}: \"{}\" is not a text", file.string(), key);
        loaded.emplace(key, text.get<std::string>());
    }
    return loaded;
}

void Localization::Load(std::size_t index) {
    // English needs no second copy: with this table empty, Find goes on to the English one. If
    // loading throws, the previous table and index are still in place.
    table = locales[index].code == kEnglish ? Table{} : LoadTable(locales[index].code);
    selected = index;
    // A language's own name is written in its own script.
    rightToLeft = IsRightToLeft(ParseRichText(locales[index].name, 1), TextDirection::Auto);
}

// The selected language comes first. A text found in its table is gone once Load replaces that
// table, so the pointer is for immediate use.
const std::string* Localization::Find(std::string_view key) const {
    for (const Table* each : {&table, &english}) {
        if (const auto found = each->find(key); found != each->end()) return &found->second;
    }
    return nullptr;
}

}  // namespace tallowin
