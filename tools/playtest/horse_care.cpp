/*
 * Plays the horse care minigames through the robot, from fetching the tool to leaving the stall.
 * Each whole job takes its tool, enters the stall, starts the care, does the work and walks out
 * again, and the single steps rely on that order. Positions are given in the stall's or the
 * horse's own space and turned into world space when used, with x mirrored when the player is on
 * the far side. Whether a minigame is running is asked of the minigames manager each time, and
 * that answer ends the rubbing and the shoeing.
 */
#include "playtest/horse_care.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "game/core/game_manager.h"
#include "game/hud/main_ui_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/player/tools/player_tool_pickup.h"
#include "game/stable/care/horse_hoof.h"
#include "game/stable/care/horse_minigames_manager.h"
#include "game/stable/care/horseshoe_change_horse_minigame.h"
#include "game/stable/care/minigame_screen.h"
#include "game/stable/horse_entity.h"
#include "game/stable/horse_stall.h"
#include "game/stable/horses_manager.h"
#include "playtest/first_run.h"
#include "playtest/interaction_skills.h"
#include "playtest/prepared_saves.h"

namespace tallowin {
namespace {

constexpr float kStandOffToolStand = 1.3f;
constexpr float kToolOnStandHeight = 1;
constexpr float kRubDegreesPerSecond = 90;
// Enough for the first side, the other side and the first side once more.
constexpr int kRubRounds = 3;
constexpr double kShoeDragTime = 0.5;
// A horse whose coat or shoes are still good enough refuses the care; they wear on by the minute, and the player taps
// again a little later.
constexpr int kCareTaps = 10;
// Ten taps with 3 seconds after each give the horse about half a minute to come due.
constexpr double kCareRetryTime = 3;

// In the stall's space, where the door is towards +Z on the side of +X.
const Vec3 kOutsideStallDoor{0.8f, 0, 2.9f};
// Lies between the spot outside at z 2.9 and the one by the head at z 1.1, so the door can be
// aimed at from either side.
const Vec3 kShutStallDoor{0.8f, 0.9f, 2.15f};
const Vec3 kBesideHorse{1.15f, 0, 0};
// With kBeforeHorse this makes the way round: out to the head, across in front at z 1.55, and back
// to the head on the other side.
const Vec3 kBesideHorsesHead{0.75f, 0, 1.1f};
const Vec3 kBeforeHorse{0, 0, 1.55f};
// In the horse's space.
const Vec3 kHorsesFlank{0, 1.2f, 0};
// Over its right side: the head and neck, the body back and forth, and the legs.
const Vec3 kRubPath[] = {
    {0.05f, 1.6f, 1.4f},   {0.08f, 1.9f, 1.1f},    {0.1f, 1.8f, 0.8f},    {0.15f, 1.45f, 0.45f}, {0.15f, 1.45f, -0.7f},
    {0.25f, 1.2f, -0.75f}, {0.3f, 1.2f, 0.5f},     {0.1f, 1.6f, 0.85f},   {0.15f, 1.1f, 0.65f},  {0.15f, 0.2f, 0.5f},
    {0.22f, 0.97f, 0.4f},  {0.22f, 0.97f, -0.65f}, {0.15f, 0.6f, -0.73f}, {0.15f, 0.2f, -0.76f},
};

bool IsCareUnderWay() {
    return HorseMinigamesManager::Instance().HasRunningMinigame();
}

const MinigameScreen& CareScreen() {
    return *GameManager::Instance().mainUIManager->MinigameScreen;
}

// `side` is 1 or -1 and flips x before the point goes to world space: {1.15, 0, 0} with -1 becomes
// {-1.15, 0, 0}.
Vec3 InStall(const HorseEntity& horse, Vec3 point, float side = 1) {
    return horse.HorseStall->Object().ToWorld(point * Vec3(side, 1, 1));
}

// Gives -1 or 1, never 0: a player exactly on the middle line counts as being on the door's side.
float SideOfHorse(const HorseEntity& horse) {
    return horse.HorseStall->Object().ToLocal(Robot::Position()).x < 0 ? -1 : 1;
}

// Ends beside its head.
void WalkRoundHorse(Robot& robot, const HorseEntity& horse) {
    // Read once before moving, because the player's side changes on the way and the last step
    // needs the opposite of the first one.
    const float side = SideOfHorse(horse);
    robot.StepTo(InStall(horse, kBesideHorsesHead, side));
    robot.StepTo(InStall(horse, kBeforeHorse));
    robot.StepTo(InStall(horse, kBesideHorsesHead, -side));
}

void OpenStallDoor(Robot& robot, const HorseEntity& horse) {
    const HorseStallDoor& door = *horse.HorseStall->StallDoor;
    if (door.IsOpen()) return;
    const Vec3 leaf = InStall(horse, kShutStallDoor);
    robot.LookAt(leaf);
    // Asked again because turning the view is a touch too, and may already have opened the door.
    if (!door.IsOpen()) AimAndTap(robot, door, leaf);
    // Lets the leaf finish its move before the robot walks through.
    robot.GetSession().Wait(door.moveDuration);
}

// Brushing and sponging differ only in the tool. The rubbing gets no `isEnough` of its own, so it
// goes on until the minigame is over.
void GroomWith(Robot& robot, HorseEntity& horse, HorseToolTypes tool) {
    TakeTool(robot, tool);
    EnterStall(robot, horse);
    StartCare(robot, horse);
    RubCoat(robot, horse);
    LeaveStall(robot, horse);
}

}  // namespace

// Needs at least one horse: with an empty list the last wait could not be met.
void StartWithHorses(Robot& robot, const std::vector<HorseDatabox>& horses, int stableLevel) {
    PreparedSave save = RichSave();
    save.horses = horses;
    save.stableLevel = stableLevel;
    StartFrom(robot.GetSession(), save);
    GetIntoGame(robot);
    robot.GetSession().WaitUntil("the horses", [] { return !HorsesManager::Instance().GetHorses().empty(); });
}

void BrushHorse(Robot& robot, HorseEntity& horse) {
    GroomWith(robot, horse, HorseToolTypes::Brush);
}

void CleanHorse(Robot& robot, HorseEntity& horse) {
    GroomWith(robot, horse, HorseToolTypes::Sponge);
}

void ShoeHorse(Robot& robot, HorseEntity& horse) {
    TakeTool(robot, HorseToolTypes::Pincers);
    EnterStall(robot, horse);
    StartCare(robot, horse);
    // Both sides are tapped, left and then right, once before the new shoe is dragged on and once
    // after it. Each tap waits for its own hint, so the order here has to be the minigame's.
    for (const bool left : {true, false}) TapHoofSide(robot, left);
    DragShoeHome(robot);
    for (const bool left : {true, false}) TapHoofSide(robot, left);
    robot.GetSession().WaitUntil("the shoe to be nailed on", [] { return !IsCareUnderWay(); });
    robot.GetSession().Wait(1);
    LeaveStall(robot, horse);
}

void TakeTool(Robot& robot, HorseToolTypes type) {
    const PlayerManager& manager = PlayerManager::Instance();
    const PlayerObject& player = *manager._playerObject;
    // The result isn't checked, so the player must have a tool of this type; the same goes for the
    // stand that is looked up by the tool's id.
    const PlayerTool& tool = **std::ranges::find(player.tools, type, &PlayerTool::ToolType);
    // With the tool already in hand the stand is left alone, so a second job with the same tool
    // goes straight to the stall.
    if (player.CurrentTool() == &tool) return;

    const auto& stand = **std::ranges::find(manager.playerToolPickups, tool.Id, &PlayerToolPickup::connectedToolId);
    robot.WalkTo(stand.Object().ToWorld(kForward * kStandOffToolStand));
    AimAndTap(robot, stand, stand.Object().ToWorld(kUp * kToolOnStandHeight));
    robot.GetSession().WaitUntil(fmt::format("the {} in hand", tool.Id), [&] { return player.CurrentTool() == &tool; });
}

// Ends on the door's side of the horse, passing its head on the way in.
void EnterStall(Robot& robot, const HorseEntity& horse) {
    robot.WalkTo(InStall(horse, kOutsideStallDoor));
    OpenStallDoor(robot, horse);
    robot.StepTo(InStall(horse, kBesideHorsesHead));
    robot.StepTo(InStall(horse, kBesideHorse));
}

void LeaveStall(Robot& robot, const HorseEntity& horse) {
    // From the far side the horse is in the way to the door. Walking round it ends by the head on
    // the door's side, where the next step goes anyway.
    if (SideOfHorse(horse) < 0) WalkRoundHorse(robot, horse);
    robot.StepTo(InStall(horse, kBesideHorsesHead));
    OpenStallDoor(robot, horse);
    robot.StepTo(InStall(horse, kOutsideStallDoor));
}

void StartCare(Robot& robot, HorseEntity& horse) {
    // A thumb that turns the view may land on the horse, which is tap enough.
    if (IsCareUnderWay()) return;
    const Vec3 flank = horse.Object().ToWorld(kHorsesFlank);
    robot.LookAt(flank);
    // Each tap is followed by up to 3 seconds of stepping the session, cut short when the care
    // starts. A horse that still refuses after the last tap is left to the wait below, which gives
    // up with Stuck.
    for (int tap = 0; tap < kCareTaps && !IsCareUnderWay(); ++tap) {
        AimAndTap(robot, horse, flank);
        const double until = robot.GetSession().Elapsed() + kCareRetryTime;
        while (!IsCareUnderWay() && robot.GetSession().Elapsed() < until) robot.GetSession().Step();
    }
    robot.GetSession().WaitUntil("the care to start", IsCareUnderWay);
}

void RubCoat(Robot& robot, const HorseEntity& horse, const std::function<bool()>& isEnough) {
    // Rubbing may stop for either reason, so the minigame can still be running when this returns
    // because of `isEnough`.
    const auto isDone = [&isEnough] { return !IsCareUnderWay() || isEnough(); };
    for (int round = 0; round < kRubRounds; ++round) {
        // Taken anew in each round, since walking round the horse has changed sides. The path is
        // mirrored to match: a point at x 0.3 is rubbed at -0.3 from the far side.
        const float side = SideOfHorse(horse);
        robot.StepTo(InStall(horse, kBesideHorse, side));
        std::vector<Vec3> path;
        for (const Vec3& point : kRubPath) path.push_back(horse.Object().ToWorld(point * Vec3(side, 1, 1)));
        robot.Sweep(path, kRubDegreesPerSecond, isDone);
        if (isDone()) return;
        WalkRoundHorse(robot, horse);
    }
    throw Stuck("enough of the coat to be done");
}

void TapHoofSide(Robot& robot, bool left) {
    const SceneObject& hint = left ? *CareScreen().TapOnLeftHint : *CareScreen().TapOnRightHint;
    robot.GetSession().WaitUntil("the hint to tap the hoof", [&hint] { return hint.IsActive(); });
    // Taps at mid-height, a quarter or three quarters of the way across: x 480 or 1440 on a screen
    // 1920 wide.
    robot.Tap(Vec2(Screen::Size()) * Vec2(left ? 0.25f : 0.75f, 0.5f));
}

void DragShoeHome(Robot& robot, float miss) {
    robot.GetSession().WaitUntil("the new shoe", [] { return CareScreen().MatchHorseshoeHint->IsActive(); });
    // Looked up only after the hint is showing, when the minigame and its hoof are there to be
    // found.
    const HorseHoof& hoof = *Scene::Get().Find<HorseshoeChangeHorseMinigame>()->TargetHoof();
    const auto onScreen = [&hoof](Vec3 onSole) {
        return Vec2(Camera::Main()->WorldToScreenPoint(hoof.Object().ToWorld(onSole)));
    };
    // Both ends of the drag are points in the hoof's space. The start is where the shoe lies,
    // without its height, and the end is the hoof's middle moved right by `miss`, so 0.05 drops
    // the shoe 5 cm off.
    robot.Drag(onScreen(Flat(hoof.HorseShoe->LocalPosition())), onScreen(kRight * miss), kShoeDragTime);
}

}  // namespace tallowin
