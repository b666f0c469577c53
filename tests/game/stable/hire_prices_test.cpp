/*
 * Checks hire prices, random hire times and the premium charged for asking more, using plain calls
 * without a running game.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/random.h"
#include "game/hud/price_negotiation_screen.h"
#include "game/stable/hire_terms.h"

namespace tallowin {
namespace {

TEST(HireTerms, PricesGrowWithTheHorseAndTheTimeAndRoundHalvesToEven) {
    // The lowest prices fit 100 plus a hundredth of the purchase price: 250 gives 102.5, rounded
    // to 102, and 750 gives 107.5, rounded to 108. Times 120 and 139 cost alike because time
    // counts in whole steps.
    const struct {
        int buyPrice;
        int seconds;
        HirePrices prices;
    } cases[] = {
        {1000, 120, {110, 130, 150}}, {1000, 139, {110, 130, 150}}, {1000, 220, {160, 180, 200}},
        {250, 120, {102, 107, 112}},  {750, 120, {108, 123, 138}},
    };
    for (const auto& [buyPrice, seconds, prices] : cases) {
        EXPECT_EQ(HireTerms{}.PricesFor(buyPrice, seconds), prices) << buyPrice << " for " << seconds;
    }
}

TEST(HireTerms, TimesAreWholeStepsShortOfTheLongest) {
    const Random random(1);
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) drawn.insert(HireTerms{}.DrawHireTime());
    EXPECT_EQ(drawn, (std::set{120, 140, 160, 180, 200, 220}));
}

TEST(PriceNegotiation, PremiumStartsAboveTheThreshold) {
    // Going barely over the middle price stays free: 131 costs 0, 135 costs 1.
    const std::pair<float, int> cases[] = {{110, 0}, {130, 0}, {131, 0}, {135, 1}, {140, 2}, {150, 5}};
    for (const auto& [price, cost] : cases) EXPECT_EQ(NegotiationPremiumCost(price, 110, 130, 150), cost) << price;
    EXPECT_EQ(NegotiationPremiumCost(22.01f, 20, 22, 25), 0);
}

}  // namespace
}  // namespace tallowin
