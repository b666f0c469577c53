// The stable with horses in every state, its three screens, and a client who hires a horse.
#include "game/stable/horse_entity.h"
#include "game/stable/horse_hire_offering_client.h"
#include "game/stable/horse_stall.h"
#include "playtest/first_run.h"
#include "playtest/gallery/features.h"
#include "playtest/horse_keeping.h"
#include "playtest/interaction_skills.h"
#include "playtest/prepared_saves.h"
#include "playtest/shopping.h"

namespace tallowin {
namespace {

constexpr int kPicturedStoreLevel = 7;
constexpr float kPicturedDollars = 620;
constexpr float kRiderPictureHeight = 1.6f;
// Both in the stall's own space.
const Vec3 kStallViewpoint{0.8f, 0, 3.6f};
const Vec3 kStallMiddle{0, 1.7f, 0.6f};

// One horse for each stall picture: stall 0 with low figures for its care, stall 1 with the
// defaults, and stall 2 in full care with a sixth value, 200, that only the hired-out horse is
// given.
PreparedSave PicturedStableSave() {
    PreparedSave save = RichSave();
    save.SetStoreLevel(kPicturedStoreLevel);
    save.dollars = kPicturedDollars;
    save.stableLevel = 1;
    save.horses = {{0, 0, 35, 15, 25}, {2, 1}, {5, 2, 100, 100, 100, 200}};
    return save;
}

// Finds the stall through the horse in it, so it is meant for stalls that are occupied.
void FaceStall(Robot& robot, int stallId) {
    const SceneObject& stall = HorseInStall(robot, stallId).HorseStall->Object();
    robot.WalkTo(stall.ToWorld(kStallViewpoint));
    robot.LookAt(stall.ToWorld(kStallMiddle));
}

void ShootStalls(Photographer& photographer) {
    Robot& robot = photographer.robot;
    photographer.Shoot({"outside", "stable_plot", {6, 0, -12}, {0, 1.8f, -4}});
    FaceStall(robot, 0);
    photographer.Shoot("needs_care");
    const HorseEntity& horse = HorseInStall(robot, 0);
    // A short push brings the robot closer before it aims at the head. The tap makes the horse say
    // what it needs.
    robot.PushTowards(horse.Object().Position(), 0.3);
    AimAndTap(robot, horse, horse.Object().Child("head").Position());
    photographer.Shoot("says_what_it_needs");
    FaceStall(robot, 1);
    photographer.Shoot("well");
    FaceStall(robot, 2);
    photographer.Shoot("hired_out");
}

// Ends by accepting the sale of a horse, so it has to come after ShootStalls, which needs all
// three.
void ShootHorseTabs(Photographer& photographer) {
    Robot& robot = photographer.robot;
    GoToComputer(robot);
    ClickButton(robot, "horse_market_tab");
    photographer.Shoot("market");
    ClickButton(robot, "management_tab");
    ClickButton(robot, "stable_tab");
    photographer.Shoot("upgrades");
    ClickButton(robot, "my_horses_tab");
    photographer.Shoot("my_horses");
    ClickButton(robot, "sell_horse_0");
    photographer.Shoot("sell");
    ClickButton(robot, "confirm_accept");
    ClickButton(robot, "shop_close");
}

}  // namespace

// Starts from the prepared save, since a new game would not have these horses. The rider comes
// last, after the sale.
void ShootStable(Photographer& photographer) {
    Robot& robot = photographer.robot;
    StartFrom(photographer.session, PicturedStableSave());
    GetIntoGame(robot);
    ShootStalls(photographer);
    ShootHorseTabs(photographer);

    HorseHireOfferingClient& rider = WaitForRider(robot);
    robot.LookAt(rider.Object().Position() + kUp * kRiderPictureHeight);
    photographer.Shoot("rider");
    // The rider is photographed before this, because the talk brings up the hire screen.
    TalkToRider(robot, rider);
    photographer.Shoot("hire");
}

}  // namespace tallowin
