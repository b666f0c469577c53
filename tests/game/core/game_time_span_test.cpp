/*
 * Checks how a GameTimeSpan splits a duration, prints it and converts back.
 */
#include "game/core/game_time_span.h"

#include "support/engine_test.h"

namespace tallowin {
namespace {

using namespace std::chrono_literals;

using GameTimeSpanTest = EngineTest;

TEST_F(GameTimeSpanTest, SplitsADurationIntoDaysAndTheRest) {
    const GameTimeSpan span(26h + 30min);
    // One day is taken out of 26.5 hours, and the remaining 2.5 hours are 9000 seconds.
    EXPECT_EQ(span, GameTimeSpan(1, 9000));
    EXPECT_EQ(span.ToLocalizedString(), "1d 2h 30m");
    EXPECT_EQ(GameTimeSpan(GameTimeSpan(5000, 61).AsTimeSpan()), GameTimeSpan(5000, 61));
}

}  // namespace
}  // namespace tallowin
