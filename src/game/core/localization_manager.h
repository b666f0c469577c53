// How the game asks for its texts: by key, in the selected language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_format.h"
#include "game/core/singleton.h"

namespace tallowin {

class LocalizationManager : public Singleton<LocalizationManager> {
public:
    // The name of the game's one string table, which assets/strings holds in every language.
    static constexpr std::string_view LocalizationTable = "TallowinLocalization";

    static std::string GetLocalizedString(std::string_view key);
    // Fills the text's {X}.
    static std::string GetLocalizedString(std::string_view key, std::string_view paramVal);
    // Fills the text's {0}, {1} and so on.
    static std::string GetLocalizedStringParams(std::string_view key, const std::vector<TextArgument>& paramVal);
};

}  // namespace tallowin
