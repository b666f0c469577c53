/*
 * Runs the game clock through simulated frames and checks what it announces, where it stops and
 * what it leaves in the save. The fixture counts the midday event and records each day-state
 * change, and the tests compare those records with what should have been announced. A saved clock
 * is tested by writing the save, killing the session and restarting, after which the records hold
 * only what the new run said.
 */
#include "game/core/game_time_manager.h"

#include "game/core/game_manager.h"
#include "game/save/data_saver.h"
#include "playtest/passing_time.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

class GameClockTest : public GameTest {
protected:
    GameClockTest() {
        GameTimeManager::DayInHalf.Subscribe(listener, [this] { ++halves; });
        GameTimeManager::e_OnDayStateChanged.Subscribe(listener, [this](DayStateType to) { states.push_back(to); });
    }

    static GameTimeManager& Clock() { return GameTimeManager::Instance(); }
    static DataSaver& Save() { return DataSaver::Instance(); }
    static std::pair<float, float> Window() { return GameManager::Instance().GetGameData().GetDayTimesData(); }

    // Starts again from a save whose clock says this, as a game killed at that moment would have left it.
    void RestartAt(int dayNumber, float dayTime) {
        Save().SetDayNumber(dayNumber);
        Save().SetDayTime(dayTime);
        Save().SaveData();
        // The old session ends before the records are cleared and the new one starts after, so
        // they keep what loading announces and nothing earlier.
        session.Kill();
        halves = 0;
        states.clear();
        Restart();
    }

    const Lifetime listener;
    int halves = 0;
    std::vector<DayStateType> states;
};

TEST_F(GameClockTest, AFrameThatPassesNightfallStopsTheClockAtTheEnd) {
    std::vector<float> fractions;
    Clock().OnDayTimeChanged.Subscribe(listener, [&](float fraction) { fractions.push_back(fraction); });
    const float end = Window().second;

    Clock().CurrentTime = end - 0.5f;
    session.Step();
    ASSERT_EQ(fractions.size(), 1u);
    // The event carries the time as it stood before the clock was cut back, hence a fraction above
    // 1 while CurrentTime equals the end exactly.
    EXPECT_GT(fractions.front(), 1);
    EXPECT_EQ(Clock().CurrentTime, end);
    EXPECT_THAT(states, testing::ElementsAre(DayStateType::Night));
    EXPECT_EQ(halves, 1);
    EXPECT_EQ(Save().GetDayTime(), end);

    session.Wait(2);
    EXPECT_EQ(fractions.size(), 1u);
    EXPECT_EQ(Clock().CurrentTime, end);
}

TEST_F(GameClockTest, TheTimeIsNotedInTheSaveAfterEveryTwentyGameMinutes) {
    constexpr float kStamp = 1200;
    // One frame of the clock at its own pace.
    const float frame = Clock()._timeMultiplier * static_cast<float>(Session::kFrameTime) * 1.01f;
    std::vector<float> stamps{Save().GetDayTime()};
    for (int step = 0; step < 40 * 60; ++step) {
        session.Step();
        if (Save().GetDayTime() != stamps.back()) stamps.push_back(Save().GetDayTime());
        // A stamp falls on the first frame at least 1200 game seconds after the last one, so it
        // may be late by up to one frame.
        ASSERT_LT(Clock().CurrentTime - stamps.back(), kStamp + frame);
    }
    ASSERT_GE(stamps.size(), 4u);
    // The first gap starts from whatever the save held on entry, not from a stamp seen here, so it
    // is left out.
    for (std::size_t each = 2; each < stamps.size(); ++each) {
        EXPECT_GE(stamps[each] - stamps[each - 1], kStamp);
        EXPECT_LT(stamps[each] - stamps[each - 1], kStamp + frame);
    }
}

TEST_F(GameClockTest, AfterTheMiddleOfTheDayALoadedClockSaysSoOnItsFirstTick) {
    const auto [start, end] = Window();
    RestartAt(3, (start + end) / 2 + 60);
    EXPECT_EQ(halves, 1);
    EXPECT_THAT(states, testing::ElementsAre(DayStateType::Day));
    // Weekdays count from Monday as day 0, so day 3 is a Thursday, day 6 a Sunday and day 7 a
    // Monday again.
    EXPECT_EQ(Clock().CurrentDayType, DayType::Thursday);

    HurryToNight(robot);
    EXPECT_EQ(halves, 1);
}

TEST_F(GameClockTest, ASaveMadeAtNightLoadsAsNightAndItsMorningIsTheNextWeekday) {
    const auto [start, end] = Window();
    RestartAt(6, end + 50);
    session.Wait(2);
    EXPECT_THAT(states, testing::ElementsAre(DayStateType::Night));
    EXPECT_EQ(Clock().CurrentTime, end + 50);
    EXPECT_EQ(Clock().CurrentDayType, DayType::Sunday);

    EndTheDay(robot);
    EXPECT_EQ(Clock().CurrentDayNumber, 7u);
    EXPECT_EQ(Clock().CurrentDayType, DayType::Monday);
    EXPECT_LT(Clock().CurrentTime - start, 60);
    // Nothing here asks for a save, so day 7 survives the kill only if ending the day wrote it.
    session.Kill();
    Restart();
    EXPECT_EQ(Save().GetDayNumber(), 7);
}

}  // namespace
}  // namespace tallowin
