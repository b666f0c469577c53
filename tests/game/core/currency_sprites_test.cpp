/*
 * Checks that registering the currency sprites opens no font and yields a golden coin and a blue
 * gem.
 */
#include "game/core/currency_sprites.h"

#include "engine/text/text.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

using CurrencySpritesTest = EngineTest;

TEST_F(CurrencySpritesTest, MoneyIsGoldAndPremiumIsBlue) {
    RegisterCurrencySprites();
    EXPECT_FALSE(Text::Get().HasOpenedFonts());

    // Sampled at the centre, away from the edges.
    const Rgba coin = Text::Get().Picture("<sprite=0>", 32).At(16, 16);
    const Rgba gem = Text::Get().Picture("<sprite=1>", 32).At(16, 16);
    EXPECT_GT(coin.r, coin.b + 50);
    EXPECT_GT(gem.b, gem.r + 50);
}

}  // namespace
}  // namespace tallowin
