/*
 * Runs the horse business by input: trading at the computer, enlarging the stable, and dealing
 * with riders who want to hire. Each deal at the computer opens a tab, clicks its buttons by id,
 * checks the game's own data for the result and then closes the shop. Hiring out waits for a
 * rider, taps them, accepts, and finds the horse through the stall they asked for. A step that
 * doesn't have its effect throws Stuck, so a caller that gets control back can build on it.
 */
#include "playtest/horse_keeping.h"

#include "game/clients/client_manager.h"
#include "game/clients/negotiations_client.h"
#include "game/core/environment.h"
#include "game/save/data_saver.h"
#include "game/stable/horse_entity.h"
#include "game/stable/horse_hire_offering_client.h"
#include "game/stable/horse_stable.h"
#include "game/stable/horses_manager.h"
#include "playtest/interaction_skills.h"
#include "playtest/passing_time.h"
#include "playtest/shopping.h"
#include "playtest/store_skills.h"

namespace tallowin {
namespace {

constexpr float kRiderTalkDistance = 1.7f;
constexpr float kRiderChestHeight = 1.2f;
constexpr double kRiderTimeout = 120;

// Stands 1.7 m in front of the waiting point, on the side that the point faces.
void WalkToRidersPlace(Robot& robot) {
    const SceneObject& point = *ClientManager::Instance().horseHireOfferingClientsWaitingPoint;
    robot.WalkTo(point.Position() + point.Forward() * kRiderTalkDistance);
}

void WaitForStable(Robot& robot) {
    robot.GetSession().WaitUntil("the stable to stand",
                                 [] { return static_cast<bool>(Environment::Instance().Stable); });
}

}  // namespace

// The stable may still be missing just after a load or an upgrade, so it is waited for first. An
// empty stall is not waited for and throws.
HorseEntity& HorseInStall(Robot& robot, int stallId) {
    WaitForStable(robot);
    HorseEntity* horse = HorsesManager::Instance().FindHorse(stallId);
    if (!horse) throw Stuck(fmt::format("a horse in stall {}", stallId));
    return *horse;
}

HorseEntity& BuyHorse(Robot& robot, int presetId) {
    // A reference to the live list, not a copy, so its size after the purchase can be held against
    // `before`.
    const std::vector<Ref<HorseEntity>>& horses = HorsesManager::Instance().GetHorses();
    GoToComputer(robot);
    const std::size_t before = horses.size();
    ClickButton(robot, "horse_market_tab");
    ClickButton(robot, fmt::format("buy_horse_{}", presetId));
    ClickButton(robot, "confirm_accept");
    if (horses.size() == before) throw Stuck(fmt::format("a horse of type {} to be bought", presetId));
    ClickButton(robot, "shop_close");
    // Takes the new horse to be the last in the list, so this relies on purchases being added at
    // the end.
    return *horses.back();
}

void SellHorse(Robot& robot, int stallId) {
    GoToComputer(robot);
    ClickButton(robot, "my_horses_tab");
    ClickButton(robot, fmt::format("sell_horse_{}", stallId));
    ClickButton(robot, "confirm_accept");
    if (HorsesManager::Instance().FindHorse(stallId)) throw Stuck(fmt::format("stall {} to be sold empty", stallId));
    ClickButton(robot, "shop_close");
}

void UpgradeStable(Robot& robot) {
    // Read before buying, as it names both the button and the level expected afterwards: from
    // level 1 it clicks buy_stable_2 and then checks for 2.
    const int next = DataSaver::Instance().GetHorseStableLevel() + 1;
    GoToComputer(robot);
    ClickButton(robot, "management_tab");
    ClickButton(robot, "stable_tab");
    ClickButton(robot, fmt::format("buy_stable_{}", next));
    if (DataSaver::Instance().GetHorseStableLevel() != next) throw Stuck(fmt::format("stable level {}", next));
    ClickButton(robot, "shop_close");
    // Waits only once the shop is closed, so the caller finds a stable standing. References to
    // horses from before the upgrade are no longer good.
    WaitForStable(robot);
}

HorseHireOfferingClient& WaitForRider(Robot& robot) {
    SetStoreOpen(robot, true);
    WalkToRidersPlace(robot);
    const auto& riders = ClientManager::Instance().HorseHireOfferingClients();
    // The list is checked for being empty first, since front() needs an element. A rider who is
    // there but can't be tapped yet keeps the wait going.
    const auto isReady = [&] { return !riders.empty() && riders.front()->negotiationsClient->CanInteract; };
    robot.GetSession().WaitUntil("someone to ask for a horse", isReady, kRiderTimeout);
    return *riders.front();
}

// Walks to the spot again, so it also works when the robot has been elsewhere since the rider was
// found.
void TalkToRider(Robot& robot, HorseHireOfferingClient& rider) {
    WalkToRidersPlace(robot);
    AimAndTap(robot, *rider.negotiationsClient, rider.Object().Position() + kUp * kRiderChestHeight);
}

HorseEntity& HireOutHorse(Robot& robot) {
    HorseHireOfferingClient& rider = WaitForRider(robot);
    TalkToRider(robot, rider);
    ClickButton(robot, "hire_accept");
    // The stall id is read without a check, so the rider must have settled on a horse by now.
    HorseEntity& horse = HorseInStall(robot, *rider.WantedHorseStallId);
    if (!horse.IsHired()) throw Stuck("the horse to be taken");
    return horse;
}

void WaitForHorseToReturn(Robot& robot, const HorseEntity& horse) {
    // The horse is watched through its reference the whole time, so the stable must not be
    // replaced meanwhile.
    HurryUntil(robot, "the horse to come back", [&horse] { return !horse.IsHired(); });
}

}  // namespace tallowin
