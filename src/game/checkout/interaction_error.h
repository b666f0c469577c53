// What the player can get wrong while taking a payment.
#pragma once

namespace tallowin {

enum class InteractionError { WrongPayment, WrongChange, ToMuchChange, WrongChangeTooMuch };

// Says so on the message line, clear of the payment screens. It stays until the line is next written or hidden.
void ShowInteractionError(InteractionError kind);

}  // namespace tallowin
