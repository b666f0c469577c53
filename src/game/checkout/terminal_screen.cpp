/*
 * Collects the typed amount as text and offers it to the checkout that awaits the player's card. A
 * TerminalButton passes its type and digit to HandleButton, which edits the text; UpdateVal then
 * copies it to the display and the checkout. It becomes a number only in ConfirmPayment.
 */
#include "game/checkout/terminal_screen.h"

#include "game/checkout/checkout.h"
#include "game/core/sound_engine.h"
#include "game/tutorial/tutorial_manager.h"
#include "platform/log.h"

namespace tallowin {
namespace {

// Counts characters, the dot included, so "1234.56" just fits.
constexpr std::size_t kLongestTypedAmount = 7;

}  // namespace

void TerminalScreen::Show() {
    BaseUIScreen::Show();
    currentValue.clear();
    UpdateVal();
}

void TerminalScreen::HandleButton(TerminalButtonType type, int number) {
    if (!Checkout::AwaitingPlayer(CheckoutType::Card)) return;
    if (type == TerminalButtonType::BACKSPACE) {
        // Calling pop_back on an empty string is undefined behaviour, hence the check.
        if (!currentValue.empty()) currentValue.pop_back();
    } else if (currentValue.size() < kLongestTypedAmount) {
        // A second dot is let in here and turned down by ParseAmount on confirming.
        currentValue += type == TerminalButtonType::DOT ? "." : std::to_string(number);
    }
    UpdateVal();
}

void TerminalScreen::UpdateVal() {
    Payment->SetText(currentValue.empty() ? "" : "$ " + currentValue);
    // The checkout gets the bare text, without the "$ " of the display.
    if (Checkout* checkout = Checkout::AwaitingPlayer(CheckoutType::Card)) checkout->UpdateTerminalVal(currentValue);
}

void TerminalScreen::ConfirmPayment() {
    Checkout* checkout = Checkout::AwaitingPlayer(CheckoutType::Card);
    if (!checkout) return;

    const std::optional<float> value = ParseAmount(currentValue);
    // Empty or malformed text is only logged, and the screen stays open for more typing.
    if (!value) {
        Log::Info("Invalid float format");
    } else if (checkout->TryPayWithCard(*value)) {
        Hide();
    } else {
        // Shifted left, clear of the terminal on the right.
        TutorialManager::ShowInteractionError(ErrorHint::WrongPayment, /*left=*/true);
    }
}

void TerminalButton::OnFirstFrame() {
    // HandlePressed relies on this, so the key must be below the screen by its first frame.
    TerminalScreen = Object().FindInParents<tallowin::TerminalScreen>();
    if (ButtonType == TerminalButtonType::NUMBER) Label->SetText(std::to_string(Number));
}

void TerminalButton::HandlePressed() {
    SoundEngine::Instance().PlayUIClip(UIClipType::TERMINAL_CLICK);
    TerminalScreen->HandleButton(ButtonType, Number);
}

}  // namespace tallowin
