// The pictures that texts show for money, <sprite=0>, and for the premium currency, <sprite=1>.
#pragma once

namespace tallowin {

inline constexpr int kCoinSprite = 0;
inline constexpr int kGemSprite = 1;

// Call it once, before any price is shown.
void RegisterCurrencySprites();

}  // namespace tallowin
