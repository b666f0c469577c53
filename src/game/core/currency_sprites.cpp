/*
 * Registers the coin and gem pictures with the text system, under the numbers by which price texts
 * name them.
 */
#include "game/core/currency_sprites.h"

#include "engine/assets/assets.h"
#include "engine/text/text.h"

namespace tallowin {

void RegisterCurrencySprites() {
    Text::Get().SetInlineSprite(kCoinSprite, Assets::Get().Picture("coin").texture->Pixels());
    Text::Get().SetInlineSprite(kGemSprite, Assets::Get().Picture("gem").texture->Pixels());
}

}  // namespace tallowin
