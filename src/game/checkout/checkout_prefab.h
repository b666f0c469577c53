// Puts together the checkout, and the cash and the cards that are handed over it.
#pragma once

#include <string>

#include "game/clients/checkout_type.h"

namespace tallowin {

class Catalogue;
class Checkout;
class SceneObject;

// `counter` is the checkout's model.
Checkout& BuildCheckout(SceneObject& counter, const Catalogue& catalogue);

SceneObject& BuildPaymentObject(const std::string& model, CheckoutType type);

}  // namespace tallowin
