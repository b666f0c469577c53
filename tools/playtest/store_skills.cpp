/*
 * Most skills here walk the robot into reach, aim, send a tap, long press or action, and then poll
 * the game's own state until the effect shows. Moving furniture is a sequence: pick up, carry,
 * turn, set down. Carrying and setting down look the piece up in FurnitureManager and throw Stuck
 * when there is none; carrying and turning end on a fixed wait, not a polled state.
 */
#include "playtest/store_skills.h"

#include "engine/physics/collider.h"
#include "game/core/environment.h"
#include "game/interaction/interaction_system.h"
#include "game/store/cupboard.h"
#include "game/store/furniture_manager.h"
#include "game/store/open_shop.h"
#include "game/store/shelf.h"
#include "game/store/shelves_list.h"
#include "game/store/shop_product.h"
#include "playtest/interaction_skills.h"

namespace tallowin {
namespace {

constexpr float kSignDistance = 1.3f;
constexpr float kCupboardStepBack = 0.6f;
constexpr float kHatchThrowDistance = 1.2f;
// Beyond the time that a press, a turn or a change of colour takes.
constexpr double kFurnitureSlack = 0.4;

Furniture& CarriedFurniture() {
    Furniture* piece = FurnitureManager::Instance().GetSpawnedFurniture();
    if (!piece) throw Stuck("a piece of furniture in the player's hands");
    return *piece;
}

}  // namespace

void SetStoreOpen(Robot& robot, bool open) {
    const auto isDone = [open] { return Environment::Instance().IsTallowinOpen() == open; };
    if (isDone()) return;

    const SceneObject& sign = OpenShop::Objects.at(0)->Object();
    const Vec3 front = sign.Position() + sign.Forward() * kSignDistance;
    robot.WalkTo({front.x, 0, front.z});
    robot.LookAt(sign.Position());
    robot.Tap(sign.Position());
    robot.GetSession().WaitUntil("the sign to turn", isDone);
}

void WalkToCupboard(Robot& robot, const Cupboard& cupboard) {
    const Vec3 front = cupboard.ShelvesParts.at(0)->ClientPosition->Position();
    robot.WalkTo(front + cupboard.Object().Forward() * kCupboardStepBack);
}

void TakeProductBack(Robot& robot, Shelf& shelf) {
    // The wait below compares counts, so the count must be read before the tap. An empty shelf is
    // refused here because back() needs at least one product.
    const std::size_t before = shelf.Products().size();
    if (before == 0) throw Stuck("a product on the shelf");

    const Vec3 target = shelf.Products().back()->Collider().WorldBounds().Centre();
    robot.LookAt(target);
    robot.Tap(target);
    robot.GetSession().WaitUntil("a product to leave the shelf", [&] { return shelf.Products().size() < before; });
}

void PickUpCupboard(Robot& robot, Cupboard& cupboard) {
    WalkToCupboard(robot, cupboard);
    // The front edge of a board, between its price tag and the cupboard's side.
    const Shelf& shelf = *cupboard.Shelves().back();
    const auto& board = shelf.Object().Get<BoxCollider>();
    // Local offsets are fractions of the board's size: on a board 1 wide and 0.4 deep, this is 0.4
    // to the side and 0.2 forward of the centre.
    const Vec3 edge = shelf.Object().ToWorld(board.centre + board.size * Vec3{0.4f, 0, 0.5f});
    robot.LookAt(edge);
    robot.LongPress(edge, shelf.longClickTime + kFurnitureSlack);
    robot.GetSession().WaitUntil("the cupboard to be picked up", [&] { return cupboard.grabbed; });
}

void CarryFurnitureTo(Robot& robot, Vec3 point, Vec3 facing) {
    // The piece rides DragDistance ahead of the player, who therefore stops short: for a point at
    // z = 7, facing {0, 0, 1} and a distance of 2, at z = 5.
    robot.WalkTo(point - facing * CarriedFurniture().DragDistance, /*tolerance=*/0.1f);
    robot.LookAt(point + kUp);
    robot.GetSession().Wait(kFurnitureSlack);
}

void TurnFurnitureRight(Robot& robot, int quarterTurns) {
    for (int turn = 0; turn < quarterTurns; ++turn) PressAction(robot, ActionType::ROTATE_RIGHT);
    robot.GetSession().Wait(2 * kFurnitureSlack);
}

void SetFurnitureDown(Robot& robot) {
    // Held from before the press, so the wait watches this same piece without asking the manager
    // again.
    const Furniture& piece = CarriedFurniture();
    PressAction(robot, ActionType::PLACE);
    robot.GetSession().WaitUntil("the piece to be set down", [&] { return !piece.grabbed; });
}

void ThrowBoxInWarehouse(Robot& robot) {
    // Must be taken while the box is in hand, as an empty reference would end the wait below at
    // once.
    const Ref<GrabbedObject> box = InteractionSystem::Instance().GetGrabbedObject();
    const SceneObject& mouth = Robot::Place("warehouse_hatch_mouth");
    const Vec3 front = mouth.Position() + mouth.Forward() * kHatchThrowDistance;
    robot.WalkTo({front.x, 0, front.z});
    robot.LookAt(mouth.Position());
    PressAction(robot, ActionType::THROW);
    robot.GetSession().WaitUntil("the box to be gone in the warehouse", [&] { return !box; });
}

}  // namespace tallowin
