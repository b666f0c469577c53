/*
 * Passes each lookup straight to the engine's Localization; the overloads differ only in the
 * arguments they hand over.
 */
#include "game/core/localization_manager.h"

#include "engine/text/localization.h"

namespace tallowin {

std::string LocalizationManager::GetLocalizedString(std::string_view key) {
    return Localization::Get().Translate(key);
}

std::string LocalizationManager::GetLocalizedString(std::string_view key, std::string_view paramVal) {
    // The value goes in under the name X, so a text with numbered places needs
    // GetLocalizedStringParams.
    return Localization::Get().Translate(key, {TextArgument::Named("X", paramVal)});
}

std::string LocalizationManager::GetLocalizedStringParams(std::string_view key,
                                                          const std::vector<TextArgument>& paramVal) {
    return Localization::Get().Translate(key, paramVal);
}

}  // namespace tallowin
