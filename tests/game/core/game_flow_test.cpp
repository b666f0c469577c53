/*
 * Plays the game's flow from the first start to later days. One group covers consent, the welcome
 * and the start of the tutorial; others cover the passing day, saving on close and on lost focus,
 * progress shared through a cloud folder, and the pay and levels gained from checkouts. Many tests
 * restart the session midway, because what they check is what comes back from the save. Waits are
 * chosen around the game's own delays, so their lengths matter.
 */
#include <nlohmann/json.hpp>

#include "consent/kav_usercentrics_manager.h"
#include "engine/render/lights.h"
#include "engine/scene/time.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/game_time_manager.h"
#include "game/hud/currency_counters.h"
#include "game/hud/income_bonus_screen.h"
#include "game/hud/main_ui_manager.h"
#include "game/hud/message_screen.h"
#include "game/hud/store_level_view.h"
#include "game/player/player_manager.h"
#include "game/save/data_saver.h"
#include "game/store/screens/priced_item.h"
#include "game/tutorial/player_objective.h"
#include "game/tutorial/tutorial_manager.h"
#include "platform/files.h"
#include "playtest/passing_time.h"
#include "playtest/scenarios.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

// Fetched at each use rather than kept, because the tests restart the session in between.
DataSaver& Saved() {
    return DataSaver::Instance();
}

GameTimeManager& DayClock() {
    return GameTimeManager::Instance();
}

MainUIManager& Screens() {
    return *GameManager::Instance().mainUIManager;
}

bool ConsentsToAnalytics() {
    return KAV_Usercentrics_Manager::Instance().GetKavStandardSdkConsents().analytics;
}

// Holds the key for half a second and returns the straight distance covered: next to nothing while
// the controls are blocked, more than 1 when the player is free. The key is released so that later
// steps do not go on walking.
float WalkWithKey(Session& session) {
    const Vec3 start = Robot::Position();
    session.Send(KeyEvent{Key::W, true});
    session.Wait(0.5);
    session.Send(KeyEvent{Key::W, false});
    return glm::distance(start, Robot::Position());
}

TEST_F(NewGameTest, AFirstRunLeadsIntoPlayAtAnyAgeAndInAnyCountry) {
    // In DE the player is asked, and analytics needs both an adult's age and acceptance, so a
    // 12-year-old who accepts still does not consent. In US nothing is asked and consent holds
    // whatever the answers are.
    const struct {
        const char* country;
        Answers answers;
        bool isAsked, consents;
    } cases[] = {{"DE", {18, true}, true, true},
                 {"DE", {18, false}, true, false},
                 {"DE", {12, true}, true, false},
                 {"US", {18, false}, false, true},
                 {"US", {12, false}, false, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", each.country, each.answers.age));
        // Each case needs a new game, or the run count would carry on from the case before and the
        // questions would not come.
        session.StartScratchGame();
        session.RestartInCountry(each.country);
        GetIntoGame(robot, each.answers);
        EXPECT_EQ(KAV_Usercentrics_Manager::HaveAgeDeclaration(), each.isAsked);
        EXPECT_EQ(ConsentsToAnalytics(), each.consents);
        EXPECT_EQ(Saved().GetGameRuns(), 1);

        // The second run asks nothing.
        session.Restart();
        session.Wait(1);
        EXPECT_EQ(Saved().GetGameRuns(), 2);
        EXPECT_GT(WalkWithKey(session), 1);
    }
}

TEST_F(NewGameTest, ThePlayerStandsStillUntilTheWelcomeIsConfirmed) {
    EXPECT_EQ(Screens().BlackFade->State(), ViewState::Visible);
    EXPECT_LT(WalkWithKey(session), 0.01f);
    DeclareAge(robot, 18);
    EXPECT_LT(WalkWithKey(session), 0.01f);
    robot.Press("consent_accept_all");
    EXPECT_LT(WalkWithKey(session), 0.01f);
    // A run is counted only once the player gets into play, not at the start of the program.
    EXPECT_EQ(Saved().GetGameRuns(), 0);
    robot.Press("welcome_confirm");
    EXPECT_GT(WalkWithKey(session), 1);
}

bool TutorialHasBegun() {
    return TutorialManager::Instance().ActiveStep() != nullptr;
}

TEST_F(NewGameTest, TheTutorialWaitsForTheControlsLessonOnAFirstRunAndHalfASecondLater) {
    DeclareAge(robot, 18);
    robot.Press("consent_accept_all");
    robot.Press("welcome_confirm");
    // Longer than the usual half second, so it is the controls lesson that holds the tutorial back
    // and not the delay.
    session.Wait(1);
    EXPECT_FALSE(TutorialHasBegun());
    PractiseLooking(robot);
    PractiseWalking(robot);
    EXPECT_TRUE(TutorialHasBegun());

    session.Restart();
    session.WaitUntil("play to start", [] { return Saved().GetGameRuns() == 2; });
    // On the second run there is no lesson: nothing at 0.4 seconds, begun by 0.6.
    session.Wait(0.4);
    EXPECT_FALSE(TutorialHasBegun());
    session.Wait(0.2);
    EXPECT_TRUE(TutorialHasBegun());
}

TEST_F(GameTest, ThePriceScreenTeachesTheSliderUntilThePlayerHasServedEnough) {
    // A stand-alone item with a fixed price and a setter that does nothing, so the screen can open
    // without touching any goods.
    PricedItem item;
    item.marketPrice = 2;
    item.maxValue = 3;
    item.getPrice = [] { return 1.0f; };
    item.setPrice = [](float /*price*/) {};
    const MessageScreen& line = *Screens().BottomMessageScreen;
    // A hidden hint counts as an empty line, whatever text its label still holds.
    const auto shownLine = [&] { return line.InteractionHint->IsActive() ? line.ActionName->GetText() : ""; };

    GameManager::Instance().ShowPriceChangeLabel(item);
    session.Wait(1);
    EXPECT_EQ(shownLine(), GameManager::GetLocalizedHint("HINT_SET_PRICE"));
    robot.Press("price_close");

    // Brings the player to the number of checkouts from which hints are no longer given.
    for (int checkout = 0; checkout < TutorialManager::Instance().checkoutsForHints; ++checkout) {
        Saved().IncreaseCheckouts();
    }
    // An older line is put up first, so the empty result shows that opening the price screen
    // clears it and does not merely add no hint.
    GameManager::Instance().ShowInfoMessage("An older line", "", /*left=*/false);
    GameManager::Instance().ShowPriceChangeLabel(item);
    session.Wait(1);
    EXPECT_EQ(shownLine(), "");
}

TEST_F(GameTest, ADayRunsIntoNightAndIsEndedFromTheHud) {
    // Collects all four kinds of event in one list, so their order can be checked at the end as
    // well as their number.
    std::vector<std::string> heard;
    const Lifetime listener;
    GameTimeManager::DayInHalf.Subscribe(listener, [&] { heard.emplace_back("half"); });
    GameTimeManager::DayEnd.Subscribe(listener, [&] { heard.emplace_back("end"); });
    GameTimeManager::DayBegin.Subscribe(listener, [&] { heard.emplace_back("begin"); });
    GameTimeManager::e_OnDayStateChanged.Subscribe(listener, [&](DayStateType to) { heard.emplace_back(NameOf(to)); });
    const auto sunlight = [] { return Environment::Instance().MainLight->intensity; };
    const auto [start, end] = GameManager::Instance().GetGameData().GetDayTimesData();
    const unsigned day = DayClock().CurrentDayNumber;

    // The day's times are in seconds and the helper takes hours. At three quarters of the day the
    // sun is halfway down, 1.5 of 3.
    HurryToHour(robot, std::lerp(start, end, 0.75f) / 3600);
    EXPECT_NEAR(sunlight(), 1.5f, 0.1f);
    EXPECT_FALSE(Robot::CanPress("end_day"));
    HurryToNight(robot);
    session.Wait(1);
    // The clock stops at the end of the day although a second more was played.
    EXPECT_EQ(DayClock().CurrentTime, end);

    // An hour away must not move the clock past the end of the day or start a new one.
    Restart(/*secondsAway=*/3600);
    EXPECT_EQ(DayClock().CurrentTime, end);
    EXPECT_EQ(sunlight(), 0);

    const MessageScreen& line = *GameManager::Instance().mainUIManager->BottomMessageScreen;
    const auto showsNightHint = [&] {
        return line.InteractionHint->IsActive() &&
               line.ActionName->GetText() == GameManager::GetLocalizedHint("HINT_NO_NEW_CUSTOMERS");
    };
    EXPECT_TRUE(showsNightHint());

    EndTheDay(robot);
    session.Wait(1);
    EXPECT_FALSE(showsNightHint());
    EXPECT_EQ(Saved().GetDayNumber(), static_cast<int>(day) + 1);
    // One second has been played since the new day began, which the clock counts as the
    // multiplier's worth of game seconds.
    EXPECT_NEAR(DayClock().CurrentTime, start + DayClock()._timeMultiplier, 20);
    EXPECT_EQ(sunlight(), 3);
    EXPECT_FALSE(Robot::CanPress("end_day"));

    HurryToNight(robot);
    // Night comes twice before the end because the restart enters it again, without a second half.
    // After that a full new day follows.
    EXPECT_THAT(heard, testing::ElementsAre("half", "Night", "Night", "end", "Day", "begin", "half", "Night"));
}

TEST_F(GameTest, ClosingTheWindowSavesAsLosingFocusDoes) {
    // Past the first seconds after a start, in which nothing is saved.
    session.Wait(6);
    const float closedAt = DayClock().CurrentTime;
    session.Restart();
    WaitForBringUp(session);
    EXPECT_EQ(Saved().GetDayTime(), closedAt);

    // So soon after the start, nothing can have changed that is worth a save.
    session.Wait(1);
    session.Send(FocusEvent{false});
    session.Step();
    // Set after the step has handled the lost focus. It keeps the closing itself from saving, so
    // the time found after the restart can come only from the focus event.
    GameManager::Instance().blockSavingOnLostFocus = true;
    session.Restart();
    WaitForBringUp(session);
    // The focus was lost one second after the start, too soon for a save, so the earlier time
    // still stands.
    EXPECT_EQ(Saved().GetDayTime(), closedAt);

    session.Wait(6);
    const float leftAt = DayClock().CurrentTime;
    session.Send(FocusEvent{false});
    session.Step();
    GameManager::Instance().blockSavingOnLostFocus = true;
    session.Restart();
    WaitForBringUp(session);
    EXPECT_EQ(Saved().GetDayTime(), leftAt);
}

TEST_F(GameTest, AChangeOfFocusDuringTheBringUpKeepsTheTimeAway) {
    session.Wait(6);
    session.Send(FocusEvent{false});
    session.Step();
    // The stamp written when the focus was lost, from which the time away is counted.
    const WallTime closedAt = Saved().GetLastCloseTime();

    // Ahead of the game manager, this is after the load and before the bring-up.
    const Lifetime listener;
    // Stays empty if the handler never runs, and the comparison below then fails.
    std::optional<WallTime> stampAtBringUp;
    // Focus is lost and regained between the load and the bring-up. A new stamp at that moment
    // would wipe out the hour away before it had been counted.
    DataSaver::OnDataLoaded.Subscribe(listener, [&] {
        Scene::Get().NotifyFocus(false);
        Scene::Get().NotifyFocus(true);
        stampAtBringUp = Saved().GetLastCloseTime();
    });
    session.Restart(/*secondsAway=*/3600);
    // A slow start, past the seconds in which nothing is saved anyway.
    session.Send(FocusEvent{false});
    session.Wait(6);
    session.Send(FocusEvent{true});
    WaitForBringUp(session);

    EXPECT_EQ(stampAtBringUp, closedAt);
    // Once the game is up, stamping works again, so the stamp has moved past the hour spent away.
    EXPECT_GT(Saved().GetLastCloseTime(), closedAt + std::chrono::hours(1));
}

TEST(CloudFlowTest, TwoDataFoldersThatShareACloudFolderShareTheirProgress) {
    const TempFolder cloud, first, second;
    // Plays one whole session on a data folder tied to the shared cloud folder. The settings are
    // written before the session starts, and the report is taken as it quits.
    const auto play = [&](const TempFolder& device, const std::function<void(Robot&)>& scenario) {
        EXPECT_TRUE(
            WriteFileAtomically(device.Path() / "settings.json", Json{{"cloud_folder", cloud.Path().string()}}.dump()));
        Session session({.dataFolder = device.Path()});
        Robot robot(session);
        scenario(robot);
        Json report;
        QuitAndReport(session, report);
        return report;
    };
    const Json played = play(first, [](Robot& robot) {
        GetIntoGame(robot);
        HurryToNight(robot);
        EndTheDay(robot);
    });
    // A folder without the cloud setting gives the report of a plain new game to compare with.
    const TempFolder unplayed;
    Json newGame;
    {
        Session session({.dataFolder = unplayed.Path()});
        QuitAndReport(session, newGame);
    }
    // Shows that the first device really got a day further; otherwise the last check would also
    // pass for two new games that share nothing.
    EXPECT_EQ(played["day"], newGame["day"].get<int>() + 1);
    EXPECT_EQ(play(second, [](Robot&) {}), played);
}

TEST_F(GameTest, ACheckoutPaysWithTheBonusAndGainsOneLevelAtMost) {
    GameManager& game = GameManager::Instance();
    // With five points in hand, more than one of these steps is within reach, yet the checkout may
    // raise the level by just one.
    game.checkoutsForLevel = {1, 2, 10};
    for (int point = 0; point < 5; ++point) Saved().IncreaseExperience();
    const float before = Saved().GetDollars();
    std::vector<float> heard;
    const Lifetime listener;
    game.OnMoneyChanged.Subscribe(listener, [&](float amount) { heard.push_back(amount); });
    game.OnMoneyEarn.Subscribe(listener, [&](float raw) { heard.push_back(raw); });

    PlayerManager::Instance().EnableIncomeBonus(2, 5);
    game.OnCheckoutCompleted(12, 10, 3, {});
    // The credit is 10 with the 5 percent bonus, 10.5, while the second event reports 12, the
    // first argument, as it was passed.
    EXPECT_THAT(heard, testing::ElementsAre(testing::FloatEq(10.5f), 12));
    EXPECT_EQ(Screens().CurrencyCounters->Dollars->GetText(), fmt::format("{:.2f}", before + 10.5f));
    EXPECT_EQ(Saved().GetStoreLevel(), 1);
    // The label shows the level plus one and follows late: the save is at level 1 while the label
    // still reads 1, and it turns to 2 within 2.1 seconds.
    EXPECT_EQ(Screens().StoreLevel->label->GetText(), "1");
    session.Wait(2.1);
    EXPECT_EQ(Screens().StoreLevel->label->GetText(), "2");

    // The job adds a plain 10 and the next level, but it does not count as a checkout.
    game.OnJobCompleted(10);
    EXPECT_FLOAT_EQ(Saved().GetDollars(), before + 20.5f);
    EXPECT_EQ(Saved().GetStoreLevel(), 2);
    EXPECT_EQ(Saved().GetCheckouts(), 1);
}

TEST_F(GameTest, TheBonusIsOfferedOnceTheTutorialIsFarEnoughAlong) {
    // The wait for the bonus is cut short, so at step 15 only the tutorial can hold the offer
    // back.
    PlayerManager::Instance().SpeedUpTimeout();
    while (Saved().GetTutorialStep() < 15) Saved().IncreaseTutorialStep();
    session.Wait(2);
    EXPECT_FALSE(Screens().IncomeBonusScreen->IsVisible());

    // Step 16 is the first at which the offer appears. Taking the free one grants 5 percent and
    // closes the screen.
    Saved().IncreaseTutorialStep();
    robot.Press("income_bonus_free");
    session.Wait(2);
    EXPECT_EQ(PlayerManager::Instance().GetIncomeBonusPercentage(), 5);
    EXPECT_FALSE(Screens().IncomeBonusScreen->IsVisible());
}

}  // namespace
}  // namespace tallowin
