// The two currencies that prices and rewards come in.
#pragma once

namespace tallowin {

enum class PriceType { Money, Premium };

}  // namespace tallowin
