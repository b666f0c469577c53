/*
 * Checks the shared helpers for times, hours by language, angles, shuffling and lucky draws, and
 * the singleton base. Times and angles are compared with fixed results in plain tests, while the
 * others run on the engine fixture, which the singleton test also restarts.
 */
#include "game/core/utils.h"

#include <set>
#include <tuple>

#include "game/core/singleton.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

TEST(TimeTextTest, FormatsDurationsAndHours) {
    // Fractions of a second are dropped, and FormatTime lets the minutes run past 59: 3725 seconds
    // is 62:05. In the last case, 93784 is 86400 + 2 * 3600 + 3 * 60 + 4, and the format leaves
    // out the 4 seconds.
    const std::pair<std::string, const char*> cases[] = {
        {Utils::FormatTime(75.5f), "1:15"},
        {Utils::FormatTime(9), "0:09"},
        {Utils::FormatTime(3725), "62:05"},
        {Utils::GetTimeStringFromSeconds(605, "mm\\:ss"), "10:05"},
        {Utils::GetTimeStringFromSeconds(93784, "d' days 'h\\h mm"), "1 days 2h 03"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(TimeTextTest, ReadsTheClockAsEachLanguageDoes) {
    constexpr float kHalfPastMidnight = 1800, kFiveInTheMorning = 18015, kNoon = 43200, kLastMinuteOfNoon = 46799,
                    kOneAfterNoon = 46800, kFivePastFive = 61500, kLastMinute = 86399;
    // The languages differ most around twelve. English writes midnight as 00 but noon as 12,
    // Japanese counts both from 0, and Korean writes half past midnight as 12:30. An unknown
    // language falls back to the 24-hour clock.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"en", 0, "00:00 AM"},
        {"en", kFiveInTheMorning, "05:00 AM"},
        {"en", kNoon, "12:00 PM"},
        {"en", kLastMinuteOfNoon, "12:59 PM"},
        {"en", kOneAfterNoon, "01:00 PM"},
        {"de", kHalfPastMidnight, "00:30"},
        {"de", kFivePastFive, "17:05"},
        {"fr", kLastMinute, "23:59"},
        {"tr", kOneAfterNoon, "13:00"},
        {"ja", kHalfPastMidnight, "午前0:30"},
        {"ja", kNoon, "午後0:00"},
        {"ja", kFivePastFive, "午後5:05"},
        {"ko", kHalfPastMidnight, "오전 12:30"},
        {"ko", kFivePastFive, "오후 5:05"},
        {"zh", kLastMinuteOfNoon, "下午12:59"},
        {"ar", kFiveInTheMorning, "05:00 ص"},
        {"ar", kFivePastFive, "05:05 م"},
        {"xx", kFivePastFive, "17:05"},
    };
    for (const auto& [language, time, expected] : cases)
        EXPECT_EQ(Utils::GetHourTime(time, language), expected) << language << " " << time;
}

TEST(AngleTest, WrapsIntoAHalfTurnEitherWay) {
    // The result lies from -180 up to but not including 180, which is why 180 itself becomes -180.
    // Several turns are taken off too: 725 - 720 = 5.
    for (const auto& [angle, wrapped] : {std::pair{350, -10}, {180, -180}, {-190, 170}, {725, 5}}) {
        EXPECT_FLOAT_EQ(Utils::GetEuler360Rotation(static_cast<float>(angle)), static_cast<float>(wrapped));
    }
}

using UtilsTest = EngineTest;

TEST_F(UtilsTest, AShuffleCanGiveEveryOrder) {
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 100; ++round) {
        std::vector<int> list{1, 2, 3};
        Utils::ShuffleList(list);
        orders.insert(list);
    }
    // Three items have 3! = 6 orders. A fair shuffle would miss one of them in 100 rounds about
    // once in fourteen million runs.
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(UtilsTest, LuckTipsADraw) {
    EXPECT_FALSE(Utils::HandleRngDraw(-0.1f, 0));
    // The second argument outweighs the first at its extremes: 2000 wins even from 0, and -2000
    // loses even from 99.
    EXPECT_TRUE(Utils::HandleRngDraw(0, 2000));
    EXPECT_FALSE(Utils::HandleRngDraw(99, -2000));
}

struct Manager : Singleton<Manager> {};

TEST_F(UtilsTest, TheFirstSingletonStaysAndNoneOutlivesTheGame) {
    const Ref<Manager> first = NewObject().Add<Manager>();
    // This refers to the object and not the component, so the check below shows that the whole
    // second object is removed.
    const Ref<SceneObject> second = NewObject().Add<Manager>().Object();
    Step();
    EXPECT_EQ(Manager::TryInstance(), first.Get());
    EXPECT_TRUE(first && !second);
    Restart();
    EXPECT_EQ(Manager::TryInstance(), nullptr);
}

}  // namespace
}  // namespace tallowin
