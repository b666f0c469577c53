/*
 * Plays a worn-out gym corner by simulated input and checks how the machines change. A machine
 * starts both dirty and broken, and its default action follows its state: clean, then repair, then
 * move. The repair and cleaning counters set how many uses it gets before it wears out again.
 * Other tests cover the price screen, the licence and the shop's stock. The last one runs a whole
 * day to show that ordinary play brings no gym visitor. The plain tests at the top need no running
 * world.
 */
#include "game/gym/gym_machine.h"
#include "game/clients/client_manager.h"
#include "game/clients/client_model.h"
#include "game/clients/store_client.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/game_time_manager.h"
#include "game/gym/gym_machine_manager.h"
#include "game/gym/machine_tools.h"
#include "game/hud/main_ui_manager.h"
#include "game/hud/message_screen.h"
#include "game/interaction/interaction_system.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/store/furniture_manager.h"
#include "game/store/screens/edit_price_screen.h"
#include "game/store/store.h"
#include "playtest/gym_skills.h"
#include "playtest/passing_time.h"
#include "playtest/shoppers.h"
#include "playtest/shopping.h"
#include "playtest/store_skills.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

TEST(ClientClipsTest, TheFourSharedClipsComeFirstAndTheRestByName) {
    // The input has scan twice and the result once, so duplicates are dropped. Walk, idle, take
    // and give keep that fixed order, whatever the alphabet says, and scan, train_curl and
    // train_run follow sorted by name.
    EXPECT_EQ(ClientModel::ClipOrder({"scan", "give", "train_run", "idle", "walk", "train_curl", "take", "scan"}),
              (std::vector<std::string>{"walk", "idle", "take", "give", "scan", "train_curl", "train_run"}));
}

TEST(GymVisitorTest, ABiggerStoreLetsAVisitorBuyMoreAfterTraining) {
    // Each pair is a store level and the most products allowed. The pairs sit on both sides of
    // every step: level 1 gives 2 but level 2 gives 3, and level 19 gives 5 but level 20 gives 9.
    const std::pair<int, int> cases[] = {{0, 2}, {1, 2}, {2, 3}, {4, 3}, {5, 4}, {9, 4}, {10, 5}, {19, 5}, {20, 9}};
    for (const auto& [level, most] : cases) EXPECT_EQ(GymVisitorMostProducts(level), most) << level;
}

class GymMachineTest : public GameTest {
protected:
    static MainUIManager& Screens() { return *GameManager::Instance().mainUIManager; }
    static const ActionData* DefaultAction(GymMachine& machine) {
        return machine.GetDefaultAction(InteractionSystem::Instance());
    }
    // Reads through the pointer without a check, so it may only be called on a machine that has a
    // default action.
    static ActionType DefaultActionType(GymMachine& machine) { return DefaultAction(machine)->actionType; }
};

TEST_F(GymMachineTest, AMachineOfTheCornerIsCleanedThenRepairedThenMovedByLongPresses) {
    GymMachine& treadmill = GymMachineOf("gym_treadmill");
    ASSERT_TRUE(treadmill.IsDirty() && treadmill.IsBroken());
    EXPECT_TRUE(treadmill.warning->IsActiveSelf());
    EXPECT_FALSE(treadmill.IsAvailableForClients());
    // Both faults are present, and dirt wins: repairing is offered only once the machine is clean.
    EXPECT_EQ(DefaultActionType(treadmill), ActionType::CLEAN);

    TapGymToolStand(robot, "spray");
    bool sprayed = false;
    // The spray is sampled by the callback during the press, because the particles are an effect
    // of the work and not a lasting state to look up afterwards.
    LongPressGymMachine(robot, treadmill, [&] {
        sprayed = PlayerManager::Instance()
                      ._playerObject->CurrentTool()
                      ->Object()
                      .FindInChildren<ParticleSystem>()
                      ->IsPlaying();
    });
    EXPECT_TRUE(sprayed);
    EXPECT_FALSE(treadmill.IsDirty());
    // Cleaning draws a new count within inclusive limits, so the test checks the range and not an
    // exact number.
    EXPECT_GE(treadmill.UsesCountToBeDirty, GymMachine::MinUsesBeforeDirty);
    EXPECT_LE(treadmill.UsesCountToBeDirty, GymMachine::MaxUsesBeforeDirty);
    EXPECT_TRUE(treadmill.IsBroken());
    // One warning serves both faults. Cleaning hides the dirt but must leave the warning up while
    // the machine is still broken.
    EXPECT_TRUE(treadmill.warning->IsActiveSelf());
    EXPECT_FALSE(treadmill.Object().Child("dirt").IsActiveSelf());
    EXPECT_EQ(DefaultActionType(treadmill), ActionType::REPAIR);

    TapGymToolStand(robot, "wrench");
    // The cast to a reference throws if the tool in hand is not the wrench, which ends the test
    // here before the pivot is read.
    auto& wrench = dynamic_cast<WrenchTool&>(*PlayerManager::Instance()._playerObject->CurrentTool());
    float turned = 0;
    LongPressGymMachine(robot, treadmill, [&] { turned = glm::degrees(glm::angle(wrench.pivot->LocalRotation())); });
    EXPECT_GT(turned, 5);
    // The wrench swings during the press, by more than 5 degrees when last sampled, and must be
    // back at its rest angle when the work is over.
    EXPECT_FLOAT_EQ(glm::angle(wrench.pivot->LocalRotation()), 0);
    EXPECT_GE(treadmill.UsesCountToBroke, GymMachine::MinUsesBeforeBroke);
    EXPECT_LE(treadmill.UsesCountToBroke, GymMachine::MaxUsesBeforeBroke);
    EXPECT_FALSE(treadmill.warning->IsActiveSelf());
    EXPECT_FALSE(treadmill.Object().Child("damage").IsActiveSelf());
    EXPECT_TRUE(treadmill.IsAvailableForClients());
    EXPECT_EQ(DefaultActionType(treadmill), ActionType::MOVE);

    // Taken before the move, to show afterwards that carrying a machine neither uses it up nor
    // renews it.
    const int usesLeft = treadmill.UsesCountToBroke;
    LongPressGymMachine(robot, treadmill);
    ASSERT_TRUE(treadmill.grabbed);
    EXPECT_FALSE(treadmill.IsAvailableForClients());
    CarryFurnitureTo(robot, treadmill.Object().Position() + Vec3{1.2f, 0, -1.5f}, -kRight);
    SetFurnitureDown(robot);
    const Vec3 movedTo = treadmill.Object().Position();
    EXPECT_TRUE(treadmill.IsAvailableForClients());
    EXPECT_EQ(treadmill.UsesCountToBroke, usesLeft);
    // Exactly one entry: setting the machine down must not lose it from the store's list or enter
    // it a second time.
    EXPECT_EQ(std::ranges::count(Environment::Instance().store->GetGymMachines(), Ref(treadmill)), 1);
    EXPECT_EQ(treadmill.Object().Parent(), Environment::Instance().store->GymMachinesParent.Get());

    // Nothing of it is saved: a new start finds it where it stood, and worn out.
    Restart();
    // Looked up again because the earlier reference belongs to the world before the restart. The
    // position in movedTo is a copy, so it can still be compared.
    GymMachine& again = GymMachineOf("gym_treadmill");
    EXPECT_TRUE(again.IsDirty() && again.IsBroken());
    EXPECT_GT(glm::distance(again.Object().Position(), movedTo), 1);
}

TEST_F(GymMachineTest, AQuickTapOrTheSecondHintOpensThePriceOfAUseAndALongerPressDoesNothing) {
    GymMachine& dumbbells = GymMachineOf("gym_dumbbells");
    const float usePrice = dumbbells.Data().usePrice;
    WalkToGymMachine(robot, dumbbells);
    session.WaitUntil("the hint", [] { return Screens().BottomMessageScreen->ExtraInteractionHint->IsActiveSelf(); });
    EXPECT_EQ(Screens().BottomMessageScreen->GymMachine.Get(), &dumbbells);

    // Half a second is too long for a tap and too short for a long press, so it must neither open
    // the price nor clean or grab the machine.
    robot.LongPress(GymMachineMiddle(dumbbells), 0.5);
    session.Wait(0.5);
    EXPECT_FALSE(Screens().PriceScreen->IsVisible());
    EXPECT_TRUE(dumbbells.IsDirty() && !dumbbells.grabbed);

    TapGymMachine(robot, dumbbells);
    session.WaitUntil("the price screen", [] { return Screens().PriceScreen->IsVisible(); });
    EXPECT_EQ(Screens().PriceScreen->Price->GetText(), fmt::format("${:.2f}", usePrice));
    DialPrice(robot, dumbbells.Data().marketUsePrice);
    ClickButton(robot, "price_confirm");
    session.WaitUntil("the price screen to close", [] { return !Screens().PriceScreen->IsVisible(); });
    EXPECT_FLOAT_EQ(dumbbells.Data().MyStorePrice(), usePrice);

    WalkToGymMachine(robot, dumbbells);
    session.WaitUntil("the hint", [] { return Screens().BottomMessageScreen->ExtraInteractionHint->IsActiveSelf(); });
    robot.Press("second_hint");
    session.WaitUntil("the price screen", [] { return Screens().PriceScreen->IsVisible(); });
    ClickButton(robot, "price_close");
    EXPECT_TRUE(dumbbells.IsDirty() && dumbbells.IsBroken());
}

TEST_F(GymMachineTest, WearCountsDownFromARepairAndACleaningAndStopsAtNothing) {
    GymMachine& treadmill = GymMachineOf("gym_treadmill");
    treadmill.RepairMachine();
    treadmill.CleanMachine();
    const int toDirt = treadmill.UsesCountToBeDirty;
    const int toBreak = treadmill.UsesCountToBroke;
    // Runs two uses past the largest break count, so both counters reach zero and are then pushed
    // further; they must stay at zero. With a dirt count of 5, for example, uses 1 to 4 leave the
    // machine clean and use 5 makes it dirty.
    for (int use = 1; use <= GymMachine::MaxUsesBeforeBroke + 2; ++use) {
        treadmill.DecrementUsesCountAndCheckIfWillBroke();
        treadmill.DecrementUsesCountAndCheckIfWillBecameDirty();
        EXPECT_EQ(treadmill.IsDirty(), use >= toDirt) << use;
        EXPECT_EQ(treadmill.IsBroken(), use >= toBreak) << use;
        EXPECT_EQ(treadmill.Object().Child("dirt").IsActiveSelf(), use >= toDirt) << use;
        // The warning is expected to follow the dirt alone, which holds only as long as the dirt
        // count is not above the break count.
        EXPECT_EQ(treadmill.warning->IsActiveSelf(), use >= toDirt) << use;
    }
    EXPECT_EQ(treadmill.UsesCountToBroke, 0);
    EXPECT_EQ(treadmill.UsesCountToBeDirty, 0);
}

TEST_F(GymMachineTest, TheEquipmentLicenceNeverUnlocksAndTheShopHasNoMachineToSell) {
    GymMachineManager& gym = GymMachineManager::Instance();
    ASSERT_EQ(gym.LicensedGymMachines.size(), 1);
    const GymMachineLicenseData& license = *gym.LicensedGymMachines.front();
    int bought = 0;
    gym.OnNewLicenseBought.Subscribe(gym, [&bought](const GymMachineLicenseData&) { ++bought; });
    // Unlocking announces a purchase to subscribers, yet the licence still reports itself locked,
    // and so do all the machines that hang on it.
    license.Unlock();
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(license.IsUnlocked());
    for (const GymMachineData* machine : gym.GetAllGymMachines()) {
        EXPECT_FALSE(machine->IsUnlocked());
        EXPECT_EQ(machine->License, &license);
        // Compares addresses: the lookup must return the manager's own entry and not an equal
        // copy.
        EXPECT_EQ(FurnitureManager::GetGymMachineDataById(machine->productId), machine);
    }
    for (const FurnitureData* sold : FurnitureManager::Instance().AllFurnitureData) {
        EXPECT_FALSE(sold->productPrefabName.starts_with("gym_")) << sold->productPrefabName;
    }
    EXPECT_EQ(FurnitureManager::GetGymMachineDataById(99), nullptr);
}

TEST_F(GymMachineTest, InADayOfOrdinaryPlayNoGymVisitorComes) {
    RestartInOpenShop(robot);
    bool visited = false;
    std::size_t mostShoppers = 0;
    // The condition doubles as a probe. It looks at machines and clients each time it is asked,
    // and visited stays true once set, so a visit that is over before night still counts.
    HurryUntil(robot, "the night", [&] {
        mostShoppers = std::max(mostShoppers, ClientManager::Instance().ShoppingClients().size());
        for (const Ref<GymMachine>& machine : Environment::Instance().store->GetGymMachines()) {
            visited = visited || machine->IncomingStoreClient || !machine->IsFree;
        }
        for (const Ref<StoreClient>& client : ClientManager::Instance().ShoppingClients()) {
            const ClientDestionation where = client->CurrentDestination();
            visited = visited || where == ClientDestionation::GymMachine || where == ClientDestionation::GymBandTable ||
                      client->HasGymBand();
        }
        return GameTimeManager::Instance().CurrentDayState == DayStateType::Night;
    });
    EXPECT_FALSE(visited);
    // Without shoppers the check above would pass on an empty shop and prove nothing.
    EXPECT_GT(mostShoppers, 0);
    for (const Ref<GymMachine>& machine : Environment::Instance().store->GetGymMachines()) {
        EXPECT_TRUE(machine->IsDirty() && machine->IsBroken());
    }
}

}  // namespace
}  // namespace tallowin
