#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "playtest/prepared_saves.h"
#include "playtest/save_on_disk.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

// A loss of focus saves only once the game has run for a few seconds.
constexpr double kPlayedBeforeQuitting = 8;

// A quit, a load and another quit, from a shop with something of every kind under way.
TEST(RoundTrip, QuittingLoadingAndQuittingAgainGivesBackEveryRecord) {
    TempFolder dataFolder;
    Session session({.dataFolder = dataFolder.Path()});
    Robot robot(session);
    StartFrom(session, BusyShopSave());
    GetIntoGame(robot);
    session.Wait(kPlayedBeforeQuitting);
    session.Quit();
    const std::optional<SavedRecords> first = ReadSaveFolder(dataFolder.Path()).newest;
    ASSERT_TRUE(first);
    // Or a record that never came back could not be missed.
    for (const std::string& kept : KeptRecords()) {
        EXPECT_TRUE(first->lower_bound(kept) != first->end() && first->lower_bound(kept)->first.starts_with(kept))
            << kept << " is not in the save";
    }

    const double playedBefore = session.Elapsed();
    session.Restart();
    GetIntoGame(robot);
    session.Wait(kPlayedBeforeQuitting);
    session.Quit();
    const std::optional<SavedRecords> second = ReadSaveFolder(dataFolder.Path()).newest;
    ASSERT_TRUE(second);
    for (const std::string& difference : DifferencesBetween(*first, *second, session.Elapsed() - playedBefore)) {
        ADD_FAILURE() << difference;
    }
    EXPECT_EQ(Progress::Of(*second).gameRuns, Progress::Of(*first).gameRuns + 1);
    EXPECT_EQ(session.Errors(), 0);
}

}  // namespace
}  // namespace tallowin
