// What the playtest tool can play. Each scenario adds its own figures to the report, and throws Stuck when the game
// does not do what it waits for.
#pragma once

#include <filesystem>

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
// Both box services, and a cashier from her hire to its end.
void PlayStaff(Session& session, Json& report);
// A horse is cared for, hired out and comes back; another is bought and sold; the stable grows.
void PlayStable(Session& session, Json& report);
// A new game to the tutorial's end by following each step, or from the save in the data folder. With
// `restartEachStep` the game is quit and started again as each step begins.
void PlayTutorial(Session& session, bool restartEachStep, Json& report);
// Does what the current step asks, once, and waits until it is done.
void FollowTutorialStep(Robot& robot);
// Times the full shop and a new one. Must be the first thing that its process does.
void PlayBench(Session& session, Json& report);

// How every scenario ends: quits as a player would, and adds the saved progress to the report.
void QuitAndReport(Session& session, Json& report);

// Where everything in the scene stands, as a number that tells two runs apart.
std::string HashScene();

}  // namespace tallowin
