/*
 * Shows a payment mistake as a localized hint.
 */
#include "game/checkout/interaction_error.h"

#include <array>

#include "game/core/game_manager.h"

namespace tallowin {

void ShowInteractionError(InteractionError kind) {
    // Indexed by the enum's value, so the order must match InteractionError: ToMuchChange is 2 and
    // picks HINT_CANNOT_MORE.
    constexpr std::array kKeys{"HINT_WRONG_PAYMENT", "HINT_NOT_ENOUGH", "HINT_CANNOT_MORE", "HINT_CHANGE_TOO_MUCH"};
    const std::string text = GameManager::GetLocalizedHint(kKeys[static_cast<std::size_t>(kind)]);
    GameManager::Instance().ShowErrorMessage(text, /*left=*/true, /*time=*/-1);
}

}  // namespace tallowin
