#include "platform/system_language.h"

#include <cstdlib>
#include <string_view>

namespace tallowin {

std::string SystemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        const std::string_view code = locale.substr(0, locale.find_first_of("_-.@:"));
        if (code == "C" || code == "POSIX") break;
        if (!code.empty()) return std::string(code);
    }
    return {};
}

}  // namespace tallowin
