/*
 * Checks three rules against fixed inputs: the experience each store level needs, the hint that
 * fits the state of trade, and when an income bonus may be offered. The rules take all they need
 * as arguments, so no scene is set up.
 */
#include <gtest/gtest.h>

#include "game/core/store_hint.h"
#include "game/core/store_level.h"
#include "game/player/player_manager.h"

namespace tallowin {
namespace {

TEST(StoreLevelTest, TheLastStepOfTheTableRepeats) {
    // The entries are running totals. Past the end the last step, 45 - 25 = 20, is added again, so
    // level 3 needs 65 and level 4 needs 85. Progress counts within the level: 55 at level 3 is
    // (55 - 45) / 20 = 0.5.
    const int table[] = {10, 25, 45};
    const struct {
        int level, experience, needed;
        float progress;
    } cases[] = {{0, 0, 10, 0},      {0, 10, 10, 1},    {1, 20, 25, 2.0f / 3},
                 {2, 30, 45, 0.25f}, {3, 55, 65, 0.5f}, {4, 70, 85, 0.25f}};
    for (const auto& each : cases) {
        EXPECT_EQ(ExperienceToLeaveLevel(table, each.level), each.needed);
        EXPECT_FLOAT_EQ(LevelProgress(table, each.level, each.experience), each.progress) << each.level;
    }
}

TEST(StoreHintTest, SaysHowTradeStands) {
    const struct {
        TradeState trade;
        bool openShopInfo;
        std::string_view key;
    } cases[] = {
        {{.isDay = false, .isOpen = true}, false, "HINT_NO_NEW_CUSTOMERS"},
        {{.tutorialStep = 9}, true, ""},
        {{.tutorialStep = 10}, false, "HINT_STORE_CLOSED"},
        {{.isOpen = true, .hasProductsLeft = true}, true, "HINT_STORE_OPEN"},
        {{.isOpen = true, .hasProductsLeft = true}, false, ""},
        {{.isOpen = true}, false, "HINT_ALL_PRODUCTS_SOLD"},
    };
    for (const auto& each : cases) EXPECT_EQ(StoreHintKey(each.trade, each.openShopInfo), each.key);
}

TEST(IncomeBonusOfferTest, ALaterOfferWaitsADayAndFiveMinutesOfPlay) {
    using std::chrono::hours;
    const WallTime now = ManualClock::kDefaultStart;
    // The minimum date stands for no earlier offer, so no play time is needed. Otherwise exactly
    // 24 hours is enough, but 300 seconds of play is not.
    EXPECT_TRUE(IsIncomeBonusOfferAllowed(kMinimumDate, now, 0));
    EXPECT_TRUE(IsIncomeBonusOfferAllowed(now - hours(24), now, 301));
    EXPECT_FALSE(IsIncomeBonusOfferAllowed(now - hours(24), now, 300));
    EXPECT_FALSE(IsIncomeBonusOfferAllowed(now - hours(23), now, 301));
}

}  // namespace
}  // namespace tallowin
