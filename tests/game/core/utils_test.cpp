#include "game/core/utils.h"

#include <set>

#include "game/core/singleton.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

TEST(TimeTextTest, FormatsDurationsAndHours) {
    const std::pair<std::string, const char*> cases[] = {
        {Utils::FormatTime(75.5f), "1:15"},
        {Utils::FormatTime(9), "0:09"},
        {Utils::FormatTime(3725), "62:05"},
        {Utils::GetHourTime(0), "00:00 AM"},
        {Utils::GetHourTime(18015), "05:00 AM"},
        {Utils::GetHourTime(43200), "12:00 PM"},
        {Utils::GetHourTime(46799), "12:59 PM"},
        {Utils::GetHourTime(46800), "01:00 PM"},
        {Utils::GetTimeStringFromSeconds(605, "mm\\:ss"), "10:05"},
        {Utils::GetTimeStringFromSeconds(93784, "d' days 'h\\h mm"), "1 days 2h 03"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(AngleTest, WrapsIntoAHalfTurnEitherWay) {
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
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(UtilsTest, LuckTipsADraw) {
    EXPECT_FALSE(Utils::HandleRngDraw(-0.1f, 0));
    EXPECT_TRUE(Utils::HandleRngDraw(0, 2000));
    EXPECT_FALSE(Utils::HandleRngDraw(99, -2000));
}

struct Manager : Singleton<Manager> {};

TEST_F(UtilsTest, TheFirstSingletonStaysAndNoneOutlivesTheGame) {
    const Ref<Manager> first = NewObject().Add<Manager>();
    const Ref<SceneObject> second = NewObject().Add<Manager>().Object();
    Step();
    EXPECT_EQ(Manager::TryInstance(), first.Get());
    EXPECT_TRUE(first && !second);
    Restart();
    EXPECT_EQ(Manager::TryInstance(), nullptr);
}

}  // namespace
}  // namespace tallowin
