// The two ways in which a client pays.
#pragma once

namespace tallowin {

enum class CheckoutType { Cash, Card };

}  // namespace tallowin
