// What a player does at the checkout, by input alone.
#pragma once

#include <optional>
#include <string_view>

#include "game/clients/checkout_type.h"
#include "playtest/robot.h"

namespace tallowin {

class Checkout;

Checkout& TheCheckout();

// Walks behind the counter and taps it.
void TakeCheckout(Robot& robot);
void LeaveCheckout(Robot& robot);

struct Sale {
    float due = 0;
    CheckoutType paidBy = CheckoutType::Cash;
};

// A whole sale, from waiting for the next shopper to the right change or amount.
Sale ServeShopper(Robot& robot);

// Its steps.
void ScanProduct(Robot& robot);
// Whether the shopper at the till holds out cash or a card, as one who found nothing does with an empty belt.
bool OffersPayment(const Checkout& checkout);
void ScanAll(Robot& robot);
// The kind of the payment under way at the checkout where the player stands, if one is.
std::optional<CheckoutType> OpenPayment();
// Taps the cash or the card, and waits for its screen.
CheckoutType TakePayment(Robot& robot);
// Lays out that much more, in as few pieces as there can be.
void CountOutChange(Robot& robot, float dollars);
void TypeAmount(Robot& robot, std::string_view text);
// Takes back the change laid out so far, or wipes the terminal's display, to begin the entry again.
void ClearPaymentEntry(Robot& robot, CheckoutType type);
// Presses the confirm button of the payment's screen, and waits for its click.
void ConfirmPayment(Robot& robot, CheckoutType type);

}  // namespace tallowin
