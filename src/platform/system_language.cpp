/*
 * Reads the POSIX locale variables in a fixed order and cuts a language or country code out of the
 * first that decides.
 */
#include "platform/system_language.h"

#include <cstdlib>
#include <string_view>

namespace tallowin {

std::string SystemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        const std::string_view code = locale.substr(0, locale.find_first_of("_-.@:"));
        // These name no language and end the search: LC_ALL=C with LANG=de_DE gives an empty
        // result, not "de".
        if (code == "C" || code == "POSIX") break;
        if (!code.empty()) return std::string(code);
    }
    return {};
}

std::string SystemCountry() {
    // Desktops set LC_ADDRESS to where the user lives when that differs from the language's own country.
    for (const char* variable : {"LC_ALL", "LC_ADDRESS", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        // Only an empty variable is passed over; the first with text decides, even if it names no
        // region.
        if (locale.empty()) continue;
        const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
        // The last separator counts, so a script in between is skipped: zh_Hant_TW gives "TW".
        const std::size_t separator = name.find_last_of("_-");
        return separator == std::string_view::npos ? std::string() : std::string(name.substr(separator + 1));
    }
    return {};
}

}  // namespace tallowin
