// The game's texts in the selected language. strings/locales.json lists the languages, and strings/<code>.json maps
// each key to its text.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/text/text_format.h"
#include "platform/service.h"

namespace tallowin {

struct Locale {
    std::string code;
    // In the language itself.
    std::string name;
};

class Localization : public Service<Localization> {
public:
    // Starts in the forced language if there is one, else the remembered one, else the system's, else English.
    // Throws FatalError for an unknown forced language or a malformed table.
    Localization(std::filesystem::path folder, std::string_view forcedLanguage, std::string_view systemLanguage);

    // The selected language's table is loaded.
    bool IsReady() const { return selected < locales.size(); }

    const std::vector<Locale>& Locales() const { return locales; }
    const Locale& Selected() const { return locales[selected]; }
    std::size_t SelectedIndex() const { return selected; }
    // The selected language is written from right to left, so screens read from the right edge too.
    bool ReadsRightToLeft() const { return rightToLeft; }
    // Remembers the choice, and raises LocaleChanged when it is another language.
    void Select(std::size_t index);

    // A key that the language lacks is taken from English; one that English lacks too is logged once and shown as is.
    std::string Translate(std::string_view key, const std::vector<TextArgument>& arguments = {});
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    bool HasInEnglish(std::string_view key) const { return english.contains(key); }
    // By the selected language's rules: Turkish keeps the dot on its i.
    std::string ToUpper(std::string_view text) const;

    Event<> LocaleChanged;

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    std::size_t IndexOf(std::string_view code) const;
    Table LoadTable(std::string_view code) const;
    void Load(std::size_t index);
    const std::string* Find(std::string_view key) const;

    std::filesystem::path folder;
    std::vector<Locale> locales;
    std::size_t selected = std::string::npos;
    bool rightToLeft = false;
    Table table;
    Table english;
    std::set<std::string, std::less<>> reportedKeys;
};

}  // namespace tallowin
