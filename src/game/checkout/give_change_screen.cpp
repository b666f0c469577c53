/*
 * Runs the counting of change as a thin layer over the checkout that awaits the player's cash. A
 * tap on a ChangeButton adds its piece to that checkout, and UpdateFigures then copies the new
 * totals back to the labels. The checkout is looked up afresh on each call and may be null, which
 * ends the call quietly.
 */
#include "game/checkout/give_change_screen.h"

#include <fmt/format.h>

#include "game/checkout/change_labels.h"
#include "game/checkout/checkout.h"
#include "game/core/game_manager.h"
#include "game/core/sound_engine.h"
#include "game/tutorial/tutorial_manager.h"

namespace tallowin {

void GiveChangeScreen::Show() {
    BaseUIScreen::Show();
    // Cleared first, so that UpdateFigures does not hide a message on account of an earlier visit.
    complaining = false;
    UpdateFigures();
}

void GiveChangeScreen::UpdateFigures() {
    const Checkout* checkout = Checkout::AwaitingPlayer(CheckoutType::Cash);
    if (!checkout) return;
    // What was received is worked out backwards: 7.30 due and 2.70 to return show as 10 received.
    figures->SetReceivedAndChange(checkout->AmountDue() + checkout->RequiredChange(), checkout->RequiredChange());
    figures->UpdateGiving(checkout->CurrentChange());
    // Reads and clears the flag in one step, so only a message raised by Complain is hidden, and
    // only once.
    if (std::exchange(complaining, false)) GameManager::Instance().HideMessage();
}

void GiveChangeScreen::Complain(ErrorHint error) {
    complaining = true;
    // Shifted left, clear of the payment screens on the right.
    TutorialManager::ShowInteractionError(error, /*left=*/true);
}

void GiveChangeScreen::ResetChange() {
    if (Checkout* checkout = Checkout::AwaitingPlayer(CheckoutType::Cash)) checkout->ResetChange();
    UpdateFigures();
}

void GiveChangeScreen::CofirmChange() {
    Checkout* checkout = Checkout::AwaitingPlayer(CheckoutType::Cash);
    if (!checkout) return;
    switch (checkout->ConfirmChange()) {
        case ChangeResult::Accepted: return Hide();
        case ChangeResult::TooLittle: return Complain(ErrorHint::WrongChange);
        case ChangeResult::TooMuch: return Complain(ErrorHint::WrongChangeTooMuch);
    }
}

void ChangeButton::OnCreated() {
    Label->SetText(Dollars ? fmt::format("${}", ChangeVal) : fmt::format("{}C", ChangeVal));
}

float ChangeButton::GetChangeValue() const {
    const auto value = static_cast<float>(ChangeVal);
    // A 25 cent coin yields 0.25, and a 5 dollar note yields 5.
    return Dollars ? value : value / 100;
}

void ChangeButton::GiveChange() {
    Checkout* checkout = Checkout::AwaitingPlayer(CheckoutType::Cash);
    if (!checkout) return;
    // Dereferenced unchecked, so the button must sit somewhere below a GiveChangeScreen.
    auto& screen = *Object().FindInParents<GiveChangeScreen>();
    if (!checkout->CanGiveMoreChange()) return screen.Complain(ErrorHint::ToMuchChange);

    checkout->AddMoreChange(model, GetChangeValue());
    SoundEngine::Instance().PlayPlayerEffect(Dollars ? PlayerEffect::BILL : PlayerEffect::COIN);
    screen.UpdateFigures();
}

}  // namespace tallowin
