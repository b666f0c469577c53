/*
 * Plays horse ownership and hiring from prepared saves: stats falling due, hires that end or
 * outlast a restart, bargaining, buying, selling and stable upgrades. A test shapes the save,
 * StartWith loads it and brings the robot into the game, and the checks then read the managers,
 * screens and stalls. Restart quits and loads again, while a Kill before it drops whatever had not
 * been saved by then, so the pair shows when data reaches the save.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/time.h"
#include "game/clients/client_manager.h"
#include "game/clients/negotiations_client.h"
#include "game/computer/shop_screen.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/hud/confirm_screen.h"
#include "game/hud/main_ui_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/save/data_saver.h"
#include "game/stable/horse_entity.h"
#include "game/stable/horse_hire_offering_client.h"
#include "game/stable/horse_stable.h"
#include "game/stable/horse_stall.h"
#include "game/stable/horse_stat_indicator.h"
#include "game/stable/horses_manager.h"
#include "game/stable/screens/horse_hire_negotiations_screen.h"
#include "playtest/horse_keeping.h"
#include "playtest/prepared_saves.h"
#include "playtest/scenarios.h"
#include "playtest/shopping.h"
#include "playtest/store_skills.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

class StableTest : public NewGameTest {
protected:
    // Changes to the save, such as premium or stableLevel, must come before this call, since the
    // game is started from it here. The records given replace the save's own horses.
    void StartWith(std::vector<HorseDatabox> horses) {
        save.horses = std::move(horses);
        StartFrom(session, save);
        GetIntoGame(robot);
    }

    HorseEntity& Horse(int stallId = 0) { return HorseInStall(robot, stallId); }
    static HorsesManager& Roster() { return HorsesManager::Instance(); }
    static DataSaver& Saver() { return DataSaver::Instance(); }
    static MainUIManager& Screens() { return *GameManager::Instance().mainUIManager; }
    static bool AnyRider() { return !ClientManager::Instance().HorseHireOfferingClients().empty(); }

    void AskHighestPrice() {
        session.WaitUntil("the offer", [] { return Robot::CanPress("hire_accept"); });
        session.Wait(0.5);
        Slider& slider = *Screens().HorseHireNegotiationsScreen->slider;
        // Aims 20 beyond the end of the slider, so that a slightly short drag still reaches the
        // maximum.
        robot.Drag(slider.ScreenPointOf(slider.Value()), slider.ScreenPointOf(slider.Max()) + Vec2(20, 0), 0.3);
    }

    PreparedSave save = RichSave();
};

TEST_F(StableTest, ScenarioPlaysThrough) {
    Json report;
    PlayStable(session, report);
    EXPECT_GT(report["hire_income"], 0);
    EXPECT_GT(report["sale_income"], 0);
    EXPECT_EQ(report["horses"], 1);
}

TEST_F(StableTest, CareFallsDueOnceAtHalf) {
    StartWith({{}});
    Roster().statDecreaseEveryTickMin = Roster().statDecreaseEveryTickMax = 1;
    HorseEntity& horse = Horse();
    horse.SetCombingStat(51);
    horse.SetShoeStat(51);
    EXPECT_TRUE(horse.IsInGoodCondition());
    int announced = 0;
    // The event is static and outlives the test, while the callback holds a reference to the local
    // counter, so the subscription must end with this scope.
    const Lifetime listener;
    HorseEntity::HorseStatStateChanged.Subscribe(listener, [&](HorseEntity&) { ++announced; });

    horse.Tick();
    // Both stats drop from 51 to 50, which announces once for each and shows the badge. The horse
    // still calls itself well, because care is needed just below 50.
    EXPECT_EQ(announced, 2);
    EXPECT_FALSE(horse.IsInGoodCondition());
    EXPECT_TRUE(horse.hairMessIndicator->Object().IsActive());
    EXPECT_FALSE(horse.dirtIndicator->Object().IsActive());
    EXPECT_EQ(horse.GetHorseDescription(), "Happy and well");

    horse.Tick();
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(horse.GetHorseDescription(), "Needs a brush");
    // Both stats are now 49, but the badges count opposite ways: the brush badge shows the 49 that
    // is left, the shoe badge the 51 that is gone.
    EXPECT_FLOAT_EQ(horse.hairMessIndicator->Fill(), 0.49f);
    EXPECT_FLOAT_EQ(horse.shoeIndicator->Fill(), 0.51f);
}

TEST_F(StableTest, HireThatRunsOutExactlyEnds) {
    StartWith({{0, 0, 90, 90, 60}});
    HorseEntity& horse = Horse();
    horse.Tick();
    // A hire of zero time is not over at once; the door shuts and the next tick ends it.
    horse.SetAsHired(0);
    EXPECT_FALSE(horse.HorseStall->StallDoor->IsOpen());

    horse.Tick();
    EXPECT_FALSE(horse.IsHired());
    EXPECT_TRUE(horse.Object().IsActive());
    EXPECT_TRUE(horse.HorseStall->StallDoor->IsOpen());
    // The horse comes home fully dirty but newly shod, although its shoes stood at 60 in the save.
    EXPECT_EQ(horse.GetCleanStat(), 0);
    EXPECT_GE(horse.GetShoeStat(), 99);
}

TEST_F(StableTest, HireAndStatsOutliveAnUpgradeAndAQuit) {
    StartWith({{3, 0}});
    HireOutHorse(robot);
    const int clean = Horse().GetCleanStat();
    // The comparison after the restart needs a value below 100, to tell a kept stat from one reset
    // to full.
    ASSERT_LT(clean, 100);
    const double endsAt = Horse().EndHireTime;
    // The hire's time is counted at the ticks.
    const float slack = 2 * Roster().tickHorsesTime;

    UpgradeStable(robot);
    EXPECT_EQ(Environment::Instance().Stable->HorseStalls.size(), 4u);
    session.Wait(slack);
    EXPECT_TRUE(Horse().IsHired());
    EXPECT_NEAR(Horse().EndHireTime, endsAt, slack);

    const float remaining = Horse().GetRemainHireTime();
    Restart();
    EXPECT_TRUE(Horse().IsHired());
    EXPECT_FALSE(Horse().HorseStall->StallDoor->CanInteract);
    EXPECT_NEAR(Horse().GetRemainHireTime(), remaining, slack);
    EXPECT_EQ(Horse().GetCleanStat(), clean);
    EXPECT_EQ(Horse().TypeId, 3);

    session.Wait(2);
    EXPECT_THAT(Horse().HorseStall->HorseRentedText->GetText(), testing::MatchesRegex("Back in 0[0-3]:[0-5][0-9]"));
    EXPECT_FALSE(AnyRider());
}

TEST_F(StableTest, PremiumIsTakenOnlyForAHireThatHappens) {
    StartWith({{}});
    const int premium = Saver().GetPremium();
    const float dollars = Saver().GetDollars();
    HorseHireOfferingClient& rider = WaitForRider(robot);

    TalkToRider(robot, rider);
    AskHighestPrice();
    // The horse gets dirty between the price and the acceptance, so accepting has to look at its
    // condition again and charge nothing.
    Horse().SetFullDirty();
    ClickButton(robot, "hire_accept");
    EXPECT_FALSE(Horse().IsHired());
    EXPECT_EQ(Saver().GetPremium(), premium);
    EXPECT_EQ(Saver().GetDollars(), dollars);

    session.Wait(1);
    TalkToRider(robot, rider);
    session.Wait(0.5);
    EXPECT_FALSE(Screens().HorseHireNegotiationsScreen->IsVisible());

    Horse().SetFullClean();
    TalkToRider(robot, rider);
    AskHighestPrice();
    const int cost = Screens().HorseHireNegotiationsScreen->PremiumCost();
    // With a cost of 0 the check on the premium below would prove nothing.
    ASSERT_GT(cost, 0);
    ClickButton(robot, "hire_accept");
    EXPECT_TRUE(Horse().IsHired());
    EXPECT_EQ(Saver().GetPremium(), premium - cost);
    EXPECT_EQ(Saver().GetDollars(),
              dollars + Roster().GetMaxHireHorseValue(*Horse().HorsePreset, rider.WantedHireTime));
}

TEST_F(StableTest, PriceBeyondThePlayersPremiumIsRefusedAndRejectingFreesThePlayer) {
    save.premium = 0;
    StartWith({{}});
    TalkToRider(robot, WaitForRider(robot));
    AskHighestPrice();
    ClickButton(robot, "hire_accept");
    EXPECT_TRUE(Screens().HorseHireNegotiationsScreen->IsVisible());

    ClickButton(robot, "hire_reject");
    EXPECT_FALSE(Horse().IsHired());
    EXPECT_FALSE(PlayerManager::Instance()._playerObject->IsLocked());
}

TEST_F(StableTest, PurchasesAndSalesSurviveACrashAndRefusalsCostNothing) {
    // The sixth value is the hire time left, so the horse in stall 1 starts out of the stable and
    // stall 0 is the one free place.
    StartWith({{0, 1, 100, 100, 100, 500}});
    const float dollars = Saver().GetDollars();
    // Copied by value, because the prices are still needed after restarts have replaced the
    // manager.
    const HorsePreset preset = Roster().GetHorsePreset(2);
    EXPECT_EQ(BuyHorse(robot, preset.Id).StallId, 0);

    // No stall is free, one horse is out, and the stable's first size is owned.
    GoToComputer(robot);
    ClickButton(robot, "horse_market_tab");
    ClickButton(robot, "buy_horse_0");
    ClickButton(robot, "confirm_accept");
    ClickButton(robot, "my_horses_tab");
    ClickButton(robot, "sell_horse_1");
    EXPECT_FALSE(Screens().ConfirmScreen->IsVisible());
    ClickButton(robot, "management_tab");
    ClickButton(robot, "stable_tab");
    ClickButton(robot, "buy_stable_2");

    session.Kill();
    Restart();
    // The refused clicks above must not have cost anything: the purchase alone is missing from the
    // money, and it was saved before the kill.
    EXPECT_EQ(Saver().GetDollars(), dollars - preset.BuyPrice);
    EXPECT_EQ(Horse(0).TypeId, preset.Id);

    SellHorse(robot, 0);
    session.Kill();
    Restart();
    EXPECT_TRUE(Horse(1).IsHired());
    EXPECT_EQ(Roster().GetHorses().size(), 1u);
    EXPECT_EQ(Saver().GetDollars(), dollars - preset.BuyPrice + preset.SellPrice);
}

TEST_F(StableTest, TheCartStandsAsideOnTheHorsePagesAndComesBackElsewhere) {
    StartWith({{0, 0}});
    GoToComputer(robot);
    const Widget& cart = Widget::Of(Screens().ShopScreen->Object().Child("cart"));
    // The player's own horses are visited twice, once from another horse page and once from a page
    // with the cart, so hiding it must work from either state.
    for (const auto& [tab, shown] : {std::pair{"products_tab", true},
                                     {"horse_market_tab", false},
                                     {"my_horses_tab", false},
                                     {"licenses_tab", true},
                                     {"my_horses_tab", false}}) {
        ClickButton(robot, tab);
        EXPECT_EQ(cart.IsShown(), shown) << tab;
    }
}

TEST_F(StableTest, UnknownTypeTakesTheFirstAndAHorseWithoutAStallWaitsForOne) {
    // No type 77 exists, so the first preset stands in. Stall 3 is beyond this stable's size; the
    // record is kept, and the upgrade to four stalls brings the horse out.
    StartWith({{77, 0}, {4, 3}});
    EXPECT_EQ(Horse(0).HorsePreset, &Roster().HorsePresets.front());
    EXPECT_EQ(Roster().GetHorses().size(), 1u);

    UpgradeStable(robot);
    EXPECT_EQ(Horse(3).TypeId, 4);
    SellHorse(robot, 3);
}

TEST_F(StableTest, LevelBeyondTheLargestStableGetsTheLargest) {
    save.stableLevel = 40;
    // Stall 7 is the eighth, so finding a horse there shows that the stable really got its full
    // size.
    StartWith({{0, 7}});
    EXPECT_EQ(Horse(7).StallId, 7);
    EXPECT_FALSE(Environment::Instance().CanIncreaseStableLevel());
}

}  // namespace
}  // namespace tallowin
