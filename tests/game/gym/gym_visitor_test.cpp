// The gym visit, which nothing in the game starts: here its own entry points start it in the shipped world, and the
// player's side is played by input.
#include <fmt/format.h>

#include "game/checkout/checkout.h"
#include "game/checkout/gym_band_object.h"
#include "game/clients/client_manager.h"
#include "game/clients/client_spawner.h"
#include "game/clients/store_client.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/gym/gym_machine.h"
#include "game/gym/gym_machine_additional_accessory.h"
#include "game/gym/gym_machine_manager.h"
#include "game/hud/main_ui_manager.h"
#include "game/hud/message_screen.h"
#include "game/save/data_saver.h"
#include "game/store/store.h"
#include "playtest/gym_skills.h"
#include "playtest/serving.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

// Given to the long waits here in place of the default limit, as they span walks, queues and whole
// trainings.
constexpr double kTrainingPatience = 400;

class GymVisitorFlowTest : public GameTest {
protected:
    static MainUIManager& Screens() { return *GameManager::Instance().mainUIManager; }
    static const GymMachineTypeData* Kind(std::string_view id) {
        for (const GymMachineTypeData& type : GymMachineManager::Instance().types) {
            if (type.id == id) return &type;
        }
        // Throws on an unknown id, so a misspelt kind ends the test and never reaches a visitor as
        // a null wish.
        throw std::runtime_error(fmt::format("no kind {}", id));
    }

    // Comes in from the street for the band.
    static Ref<StoreClient> SendVisitor(std::vector<const GymMachineTypeData*> wanted) {
        int look = 0;
        StoreClient& visitor = ClientManager::Instance().ClientSpawner->SpawnNextClient(look);
        // The wishes are set before the visitor sets off for the band.
        visitor.SetWantedTrainings(std::move(wanted));
        EXPECT_TRUE(visitor.StartMovingToGetGymBand());
        // Handed back as a Ref, which tests false once the client is gone; a plain reference could
        // not tell.
        return visitor;
    }

    // Expects a machine that is both dirty and broken: the first press cleans it and the second
    // repairs it. On a machine with one fault the second press would pick it up. A failed
    // assertion leaves only this helper, not the test that called it.
    void MakeReady(GymMachine& machine) {
        LongPressGymMachine(robot, machine);
        LongPressGymMachine(robot, machine);
        ASSERT_TRUE(machine.IsAvailableForClients());
    }

    // Counts trainings and not visitors: one who used the model three times adds 3.
    static int UsesOf(const std::vector<Ref<StoreClient>>& visitors, std::string_view model) {
        int uses = 0;
        for (const Ref<StoreClient>& visitor : visitors) {
            uses += static_cast<int>(std::ranges::count_if(
                visitor->UsedGymMachines(), [model](const auto* data) { return data->productPrefabName == model; }));
        }
        return uses;
    }
};

TEST_F(GymVisitorFlowTest, VisitorsTrainTillTheMachineBreaksAndAreBilledByTheirBands) {
    GymMachine& treadmill = GymMachineOf("gym_treadmill");
    GymMachine& dumbbells = GymMachineOf("gym_dumbbells");
    MakeReady(dumbbells);
    MakeReady(treadmill);
    // Read after the repair, since the repair is what sets this count.
    const int usesToBreak = treadmill.UsesCountToBroke;
    // Twice the largest break count, so a jogger cannot run out of wishes before the treadmill
    // breaks.
    const std::vector<const GymMachineTypeData*> jogging(2 * GymMachine::MaxUsesBeforeBroke, Kind("cardio"));

    // Strength comes first so that the first visitor takes up the dumbbells before joining the
    // joggers.
    std::vector<const GymMachineTypeData*> wanted{Kind("strength")};
    wanted.insert(wanted.end(), jogging.begin(), jogging.end());
    std::vector<Ref<StoreClient>> visitors{SendVisitor(wanted)};
    StoreClient& first = *visitors.front();
    session.WaitUntil(
        "the band to be taken", [&] { return first.HasGymBand(); }, kTrainingPatience);
    EXPECT_EQ(first.GymBand()->Object().Parent(), first.GymBandPos.Get());
    EXPECT_FALSE(first.GymBand()->CanInteract);

    session.WaitUntil(
        "a training with the dumbbells", [&] { return dumbbells.storeClient == &first; }, kTrainingPatience);
    // The accessory itself is moved to the hand and back, not copied, so this one reference can
    // follow it through both checks.
    const SceneObject& bell = *dumbbells.additionalAccessories.back()->accessory;
    EXPECT_EQ(bell.Parent()->name, "hand_right");
    session.WaitUntil(
        "the dumbbells put back", [&] { return dumbbells.IsFree; }, kTrainingPatience);
    EXPECT_EQ(bell.Parent(), &dumbbells.Object());

    // The player cleans the treadmill whenever it needs it, and visitors jog on it until it breaks. One who meets it
    // dirty twice gives up training and goes to pay.
    int cleanings = 0;
    // Each round waits until the treadmill is worn and nobody is on it, then cleans it. Wear can
    // end in a breakdown as well as in dirt, hence the second look at IsBroken before cleaning.
    while (!treadmill.IsBroken()) {
        session.WaitUntil(
            "the treadmill to be worn",
            [&] { return (treadmill.IsDirty() || treadmill.IsBroken()) && treadmill.IsFree; }, kTrainingPatience);
        if (treadmill.IsBroken()) break;
        EXPECT_EQ(UsesOf(visitors, "gym_treadmill") > 0, true);
        LongPressGymMachine(robot, treadmill);
        ++cleanings;
        // An empty wish list means the latest visitor has stopped training. Without a replacement
        // nobody would wear the treadmill further and the next wait would run out.
        if (visitors.back()->WantedGymMachines().empty()) visitors.push_back(SendVisitor(jogging));
    }
    EXPECT_GT(cleanings, 0);
    // Shared by all visitors and spread over several cleanings, the uses still add up to the count
    // set by the repair: cleaning does not put off the breakdown.
    EXPECT_EQ(UsesOf(visitors, "gym_treadmill"), usesToBreak);
    EXPECT_TRUE(treadmill.Object().Child("damage").IsActiveSelf());

    // The last one gives up too, at the broken treadmill, and everyone goes to the checkout.
    TakeCheckout(robot);
    const int checkoutsBefore = DataSaver::Instance().GetCheckouts();
    for (const Ref<StoreClient>& visitor : visitors) {
        // Visitors are awaited in the order they were sent, which must also be the order in which
        // they reach the counter.
        session.WaitUntil(
            "the visitor at the counter", [&] { return TheCheckout().CurrentClient == visitor; }, kTrainingPatience);
        visitor->StartGymBandScan();
        if (visitor == visitors.front()) {
            EXPECT_EQ(Screens().BottomMessageScreen->ActionName->GetText(),
                      GameManager::GetLocalizedHint("HINT_SCAN_GYM_BAND"));
        }
        const GymBill bill = ServeGymVisitor(robot);
        float uses = 0;
        for (const GymMachineData* used : visitor->UsedGymMachines()) uses += used->usePrice;
        // What is due beyond the goods must equal the sum of the use prices, one for each entry in
        // the visitor's list. Half a cent is allowed for float sums.
        EXPECT_NEAR(bill.due - bill.goods, uses, 0.005f);
        EXPECT_GT(uses, 0);
        EXPECT_EQ(visitor->CurrentDestination(), ClientDestionation::Exit);
        EXPECT_FALSE(visitor->GymBand());
    }
    EXPECT_EQ(DataSaver::Instance().GetCheckouts(), checkoutsBefore + static_cast<int>(visitors.size()));
}

TEST_F(GymVisitorFlowTest, AVisitorWhoseMachinesAreAllWornOutGivesUpAndLeavesWithoutPaying) {
    // As the corner comes, before the player has seen to anything.
    GymMachine& dumbbells = GymMachineOf("gym_dumbbells");
    // Guards the premise: if a machine were ready, the visitor would train and have something to
    // pay.
    ASSERT_FALSE(dumbbells.IsAvailableForClients());

    const Ref<StoreClient> visitor = SendVisitor({Kind("strength"), Kind("cardio")});
    session.WaitUntil(
        "the band to be taken", [&] { return visitor->HasGymBand(); }, kTrainingPatience);
    // The condition also accepts a visitor who is already gone, so an empty Ref is never read
    // through. The assertion after it then demands that the visitor is still there for the checks.
    session.WaitUntil(
        "the visitor to give up and leave",
        [&] { return !visitor || visitor->CurrentDestination() == ClientDestionation::Exit; }, kTrainingPatience);
    ASSERT_TRUE(visitor);
    EXPECT_TRUE(visitor->UsedGymMachines().empty());
    EXPECT_TRUE(visitor->WantedGymMachines().empty());
    EXPECT_FALSE(visitor->GymBand());
    // Giving up must also release the machine, or it would stay reserved for someone who has left.
    EXPECT_FALSE(dumbbells.IncomingStoreClient);
    EXPECT_EQ(TheCheckout().GetQueueLength(), 0);
    session.WaitUntil(
        "the visitor to be gone", [&] { return !visitor; }, kTrainingPatience);
}

TEST_F(GymVisitorFlowTest, AClientSentToTheStoreDoorGoesOnFromThereToTheCheckout) {
    int look = 0;
    const Ref<StoreClient> client = ClientManager::Instance().ClientSpawner->SpawnNextClient(look);
    client->GoToStoreDoorThenTakeProductsOrGoCheckout();
    EXPECT_EQ(client->CurrentDestination(), ClientDestionation::StoreDoor);
    session.WaitUntil(
        "the walk on from the door", [&] { return client->CurrentDestination() != ClientDestionation::StoreDoor; },
        kTrainingPatience);
    // Measured as soon as the destination changes, while the client is still near the door, to
    // show that the door was really reached first.
    EXPECT_LT(glm::distance(client->Object().Position(), Environment::Instance().store->DoorPoint->Position()), 1.5f);
    // The new store has nothing on its shelves.
    EXPECT_EQ(client->CurrentDestination(), ClientDestionation::Checkout);
}

}  // namespace
}  // namespace tallowin
