/*
 * Checks the rules for crediting and spending money and gems, with a listener recording each
 * announced change. Credits go through the game manager, and the balance is read back from the
 * save.
 */
#include "game/core/game_manager.h"
#include "game/hud/currency_counters.h"
#include "game/hud/main_ui_manager.h"
#include "game/save/data_saver.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

using EconomyTest = GameTest;

TEST_F(EconomyTest, AnExtraMultiplierOnlyEverAddsAndSpendingStopsAtZero) {
    GameManager& game = GameManager::Instance();
    DataSaver& saver = DataSaver::Instance();
    std::vector<float> changes;
    const Lifetime listener;
    game.OnMoneyChanged.Subscribe(listener, [&](float amount) { changes.push_back(amount); });

    // A multiplier of 0.1 turns 10 into 11. Negative ones count as zero: -0.5 would otherwise
    // credit 5, and -2 would take money away.
    const struct {
        float val, extraMultiplier, credited;
    } cases[] = {{10, 0, 10}, {10, 0.1f, 11}, {10, -0.5f, 10}, {10, -2, 10}};
    for (const auto& each : cases) {
        const float before = saver.GetDollars();
        changes.clear();
        game.IncreaseDollars(each.val, /*showDollarsChange=*/false, each.extraMultiplier);
        EXPECT_FLOAT_EQ(saver.GetDollars() - before, each.credited) << each.extraMultiplier;
        EXPECT_THAT(changes, testing::ElementsAre(testing::FloatEq(each.credited)));
    }

    changes.clear();
    // Five more than there is: the balance stops at zero and no change is announced, yet the
    // counter on screen follows.
    game.DecreaseDollars(saver.GetDollars() + 5);
    EXPECT_EQ(saver.GetDollars(), 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(game.mainUIManager->CurrencyCounters->Dollars->GetText(), "0.00");

    game.DecreasePremium(saver.GetPremium() + 5);
    EXPECT_EQ(saver.GetPremium(), 0);
    EXPECT_TRUE(game.HasEnoughPremium(0));
    EXPECT_FALSE(game.HasEnoughPremium(1));
}

}  // namespace
}  // namespace tallowin
