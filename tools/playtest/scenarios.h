// What the playtest tool can play. Each scenario adds its own figures to the report, and throws Stuck when the game
// does not do what it waits for.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/json.h"
#include "playtest/robot.h"
#include "playtest/session.h"

namespace tallowin {

// A picture of every screen and place, or only those of one of the features.
void PlayGallery(Session& session, const std::filesystem::path& shotFolder, std::string_view only, Json& report);
std::vector<std::string> GalleryFeatures();
// Random input, losses of focus and restarts.
void PlayMonkey(Session& session, double minutes, Json& report);
// A rich player buys a spot and a vehicle, places both, raises an offer and is paid.
void PlayVehicle(Session& session, Json& report);
// The workshop bought, a job taken on, a wrong part and the right one, a quit during the repair, and the pay.
void PlayWorkshop(Session& session, Json& report);
// Both box services, and a cashier from her hire to its end.
void PlayStaff(Session& session, Json& report);
// A horse is cared for, hired out and comes back; another is bought and sold; the stable grows.
void PlayStable(Session& session, Json& report);
// A new game's first day: order, stock, price, open, serve by cash and by card, and end the day; the books must
// balance.
void PlayShopDay(Session& session, Json& report);
// A new game to the tutorial's end by following each step, or from the save in the data folder. With
// `restartEachStep` the game is quit and started again as each step begins.
struct TutorialOptions {
    bool restartEachStep = false;
    // Game minutes of random play first, on the same data folder; none when zero.
    double monkeyMinutes = 0;
};
void PlayTutorial(Session& session, const TutorialOptions& options, Json& report);
inline void PlayTutorial(Session& session, bool restartEachStep, Json& report) {
    PlayTutorial(session, TutorialOptions{.restartEachStep = restartEachStep}, report);
}
// A new game through the tutorial, and then `days` days of sensible play; adds `days`, the figures of each.
void PlayCareer(Session& session, int days, Json& report);
// Does what the current step asks, once, and waits until it is done.
void FollowTutorialStep(Robot& robot);
// Times the full shop and a new one. Must be the first thing that its process does, in a data folder with a save.
void PlayBench(Session& session, Json& report);
// The bench times a start from a save that is already there. For a data folder that has none, this writes the full
// shop's save into it and runs the command line again, in a process of its own whose output goes straight through.
// Gives that run's exit code.
int BenchFromNewFullShop(const LaunchOptions& options, const std::vector<std::string>& arguments);

// How every scenario ends: quits as a player would, and adds the saved progress to the report.
void QuitAndReport(Session& session, Json& report);

// Where everything in the scene stands, as a number that tells two runs apart.
std::string HashScene();

}  // namespace tallowin
