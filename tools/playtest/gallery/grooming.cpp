// Neglected coats, a horse under the sponge and the brush, and each step of a change of shoe.
#include "game/stable/horse_entity.h"
#include "game/stable/horses_manager.h"
#include "playtest/gallery/features.h"
#include "playtest/horse_care.h"

namespace tallowin {
namespace {

constexpr int kLargestStableLevel = 3;
// The share of the coat that is left when the bar is half full.
constexpr float kHalfGroomedLevel = 0.65f;

struct CoatSample {
    const char* name;
    HorseDatabox horse;
};

// Type, stall, combing, clean, shoe.
const CoatSample kCoatSamples[] = {
    {"dirty_horse", {0, 0, 10, 0, 10}},      {"a_little_neglected", {1, 1, 75, 75, 100}},
    {"dirty_black", {3, 2, 100, 45, 100}},   {"tousled_grey", {4, 3, 45, 100, 100}},
    {"tousled_black", {3, 4, 10, 100, 100}}, {"neglected_pinto", {2, 5, 45, 45, 100}},
};

// The horse is looked up by its stall and used without a check, so the sample has to be among
// those the game was started with.
void ShootCoat(Photographer& photographer, const CoatSample& sample) {
    const HorseEntity& horse = *HorsesManager::Instance().FindHorse(sample.horse.HorseStallId);
    EnterStall(photographer.robot, horse);
    // In the horse's own space, with the same numbers as the half-done view in ShootCoatCare, so
    // the pictures can be compared.
    photographer.robot.StepTo(horse.Object().ToWorld({1.2f, 0, 1.6f}));
    photographer.robot.LookAt(horse.Object().ToWorld({0, 1.25f, 0.3f}));
    photographer.Shoot(sample.name);
    LeaveStall(photographer.robot, horse);
}

// Follows one tool from its stand to a finished coat. The level is passed as a pointer to a member
// function, so the sponge and the brush share these steps.
void ShootCoatCare(Photographer& photographer, HorseEntity& horse, HorseToolTypes tool, const std::string& name,
                   float (HorseEntity::*level)()) {
    Robot& robot = photographer.robot;
    TakeTool(robot, tool);
    photographer.Shoot(name + "_taken");
    EnterStall(robot, horse);
    StartCare(robot, horse);
    // The level is what is still left to do and falls with rubbing, and the condition says when to
    // stop: first below 0.8, then below 0.65.
    RubCoat(robot, horse, [&] { return (horse.*level)() < 0.8f; });
    photographer.ShootNow(name + "_at_work");
    RubCoat(robot, horse, [&] { return (horse.*level)() < kHalfGroomedLevel; });
    robot.StepTo(horse.Object().ToWorld({1.2f, 0, 1.6f}));
    robot.LookAt(horse.Object().ToWorld({0, 1.25f, 0.3f}));
    photographer.Shoot(name + "_half_done");
    RubCoat(robot, horse);
    photographer.Shoot(name + "_done");
    LeaveStall(robot, horse);
}

// The waits are timed to the movements that each tap sets off. The pictures are taken with
// ShootNow, because Shoot would add its settling time to every one of them.
void ShootShoeing(Photographer& photographer, HorseEntity& horse) {
    Robot& robot = photographer.robot;
    const auto shootAfter = [&](double seconds, std::string_view name) {
        photographer.session.Wait(seconds);
        photographer.ShootNow(name);
    };
    TakeTool(robot, HorseToolTypes::Pincers);
    photographer.Shoot("pincers_taken");
    EnterStall(robot, horse);
    StartCare(robot, horse);
    shootAfter(1.2, "worn_shoe");
    TapHoofSide(robot, /*left=*/true);
    shootAfter(0.3, "pulling_nails");
    TapHoofSide(robot, /*left=*/false);
    shootAfter(3, "new_shoe");
    DragShoeHome(robot);
    TapHoofSide(robot, /*left=*/true);
    shootAfter(1, "nailing");
    TapHoofSide(robot, /*left=*/false);
    shootAfter(2.5, "last_nail");
    // Its wait adds to the one before: 2.5 and 1.6 make 4.1 seconds after the last tap.
    shootAfter(1.6, "shod");
}

}  // namespace

void ShootGrooming(Photographer& photographer) {
    std::vector<HorseDatabox> horses;
    for (const CoatSample& sample : kCoatSamples) horses.push_back(sample.horse);
    StartWithHorses(photographer.robot, horses, kLargestStableLevel);
    for (const CoatSample& sample : kCoatSamples) ShootCoat(photographer, sample);

    // Stall 0 holds the first sample, with combing 10, clean 0 and shoe 10, so one horse needs all
    // three jobs.
    HorseEntity& horse = *HorsesManager::Instance().FindHorse(0);
    ShootCoatCare(photographer, horse, HorseToolTypes::Sponge, "sponge", &HorseEntity::GetSkinDirt);
    ShootCoatCare(photographer, horse, HorseToolTypes::Brush, "brush", &HorseEntity::GetSkinHairMess);
    ShootShoeing(photographer, horse);
}

}  // namespace tallowin
