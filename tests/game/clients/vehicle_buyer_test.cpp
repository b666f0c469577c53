/*
 * Tests the sale of a vehicle from the drawn offer to the paid cash. The offer arithmetic is
 * checked alone, and a whole trade is played as one scenario. The other tests share a fixture
 * whose constructor parks a vehicle and waits for its buyer, so each body starts with a live
 * offer. They then talk to the buyer first and accept or reject after that, and read the outcome
 * from the save, the store and the client manager.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "engine/scene/scene.h"
#include "game/catalogue/furniture_data.h"
#include "game/catalogue/product_data.h"
#include "game/checkout/payment_object.h"
#include "game/clients/client_manager.h"
#include "game/clients/clients_help_need_indicator.h"
#include "game/clients/negotiations_client.h"
#include "game/clients/negotiations_screen.h"
#include "game/clients/store_client.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/hud/main_ui_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/save/data_saver.h"
#include "game/store/cupboard.h"
#include "game/store/shelf.h"
#include "game/store/shelves_list.h"
#include "game/store/shop_product.h"
#include "game/store/store.h"
#include "game/store/vehicle.h"
#include "playtest/box_handling.h"
#include "playtest/scenarios.h"
#include "playtest/store_skills.h"
#include "playtest/vehicle_trade.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

using VehicleOfferTest = EngineTest;

// The lower bound of a class belongs to it: 0.24 is Bad, but 0.25, equal to the second argument,
// is already Normal, and 0.75, the sum of the last two, is Good.
TEST_F(VehicleOfferTest, OffersAreRoundSumsOfTheirRangeAndRiseRoundedDown) {
    EXPECT_EQ(OfferTypeFor(0.24f, 0.25f, 0.5f), OfferTypes::Bad);
    EXPECT_EQ(OfferTypeFor(0.25f, 0.25f, 0.5f), OfferTypes::Normal);
    EXPECT_EQ(OfferTypeFor(0.75f, 0.25f, 0.5f), OfferTypes::Good);

    // The set drops repeats, so a thousand draws leave just the distinct sums. They are multiples
    // of ten, and the upper end, 140, is never offered.
    std::set<int> offers;
    for (int draw = 0; draw < 1000; ++draw) offers.insert(DrawVehicleOffer({100, 140}));
    EXPECT_EQ(offers, (std::set{100, 110, 120, 130}));

    // Ten percent on 150 gives 165 exactly; five percent gives 157.5, and the half is cut off.
    EXPECT_EQ(RaisedVehicleOffer(150, 10), 165);
    EXPECT_EQ(RaisedVehicleOffer(150, 5), 157);
}

using VehicleScenarioTest = NewGameTest;

TEST_F(VehicleScenarioTest, ASpotAndAVehicleAreBoughtAndTheRaisedOfferIsPaid) {
    Json report;
    PlayVehicle(session, report);
    EXPECT_EQ(report["spent"], VehicleSpotData().GetBoxPrice() + CheapestVehicle().GetBoxPrice());
    // Integer arithmetic, so a raise of a tenth is rounded down here as it is in the offer.
    EXPECT_EQ(report["raised_offer"], report["first_offer"].get<int>() * 11 / 10);
    EXPECT_EQ(report["paid"], report["raised_offer"]);
}

class VehicleBuyerTest : public NewGameTest {
protected:
    // The session and the robot belong to the base class and so exist by the time this body runs.
    VehicleBuyerTest() {
        StartWithParkedVehicle(robot);
        buyer = WaitForVehicleBuyer(robot);
    }

    static std::size_t VehiclesOnShow() { return Environment::Instance().store->GetCupboardWithVehicle().size(); }
    // Reads the live value, so a test that raises the offer must keep the first one beforehand.
    int Offer() const { return buyer->negotiationsClient->VehicleNegotiationsContext.OfferValue; }

    // Samples the colour up to six times, a tenth of a second apart, and stops at the first
    // change. A call therefore lets up to 0.6 seconds of game time pass.
    bool LampBlinks() {
        const ClientsHelpNeedIndicator& lamp = *Scene::Get().Find<ClientsHelpNeedIndicator>();
        const Color before = lamp.material->color;
        for (int look = 0; look < 6; ++look) {
            session.Wait(0.1);
            if (lamp.material->color != before) return true;
        }
        return false;
    }

    Ref<StoreClient> buyer;
};

TEST_F(VehicleBuyerTest, ASoldVehicleIsPaidOnceAndStaysGoneAfterACrash) {
    // Worked out before the trade, while the buyer still holds the offer and the money is
    // untouched.
    const float expected = DataSaver::Instance().GetDollars() + static_cast<float>(Offer());
    TalkToBuyer(robot, *buyer);
    AcceptOffer(robot, *buyer);
    // The position is kept because the second tap below must land where the cash lay after it has
    // been taken; it must not pay again.
    const Vec3 cash = buyer->OfferedPayment()->Object().Position();
    TakeBuyersCash(robot, *buyer);
    robot.Tap(cash);
    EXPECT_EQ(DataSaver::Instance().GetDollars(), expected);
    EXPECT_FALSE(ClientManager::Instance().HasShopingClients());
    EXPECT_FALSE(LampBlinks());

    // The process is killed, not closed, so the payment and the vehicle's removal must already be
    // in the save.
    session.Kill();
    Restart();
    EXPECT_EQ(DataSaver::Instance().GetDollars(), expected);
    EXPECT_EQ(VehiclesOnShow(), 0u);
}

TEST_F(VehicleBuyerTest, AVehicleHasOneBuyerAndHoldsItsSpotUntilTheOfferIsRejected) {
    Cupboard& spot = *buyer->NextCupboard()->Cupboard;
    const Ref<Vehicle> vehicle = buyer->TargetVehicle;
    // Time enough for a second buyer to turn up; the count must stay at one.
    session.Wait(40);
    EXPECT_EQ(ClientManager::Instance().VehicleClientsCount(), 1);
    EXPECT_TRUE(ClientManager::Instance().HasShopingClients());
    EXPECT_TRUE(LampBlinks());
    InteractionSystem::Instance().HandleLongClicked(spot);
    // An assertion that stops the test, since a spot grabbed already here would let the last check
    // pass without proving anything.
    ASSERT_FALSE(spot.grabbed);
    EXPECT_FALSE(vehicle->ShopProduct().CanBeInteracted(InteractionSystem::Instance()));

    // Closing the store first keeps a next buyer from claiming the vehicle between the rejection
    // and the checks.
    SetStoreOpen(robot, false);
    TalkToBuyer(robot, *buyer);
    RejectOffer(robot, *buyer);
    EXPECT_FALSE(vehicle->HaveBuyer());
    EXPECT_EQ(VehiclesOnShow(), 1u);
    EXPECT_TRUE(vehicle->ShopProduct().CanBeInteracted(InteractionSystem::Instance()));
    InteractionSystem::Instance().HandleLongClicked(spot);
    EXPECT_TRUE(spot.grabbed);
}

TEST_F(VehicleBuyerTest, AVehicleThatIsTakenBackCanBeParkedAndSoldAgain) {
    Cupboard& spot = *buyer->NextCupboard()->Cupboard;
    Shelf& place = *spot.Shelves().front();
    SetStoreOpen(robot, false);
    TalkToBuyer(robot, *buyer);
    RejectOffer(robot, *buyer);
    session.Wait(3);
    TakeProductBack(robot, place);
    session.Wait(2);
    FaceShelf(robot, place);
    PlaceUnits(robot, 1);
    EXPECT_EQ(VehiclesOnShow(), 1u);

    SetStoreOpen(robot, true);
    buyer = WaitForVehicleBuyer(robot);
    TalkToBuyer(robot, *buyer);
    AcceptOffer(robot, *buyer);
    TakeBuyersCash(robot, *buyer);
    EXPECT_EQ(VehiclesOnShow(), 0u);
    // Taking the vehicle back and parking it again must not leave a cardbox behind.
    EXPECT_TRUE(Environment::Instance().GetAllCardboxes().empty());
}

TEST_F(VehicleBuyerTest, AnOfferIsRaisedOnceOnlyForEnoughGemsAndAnsweredOnce) {
    DataSaver& saver = DataSaver::Instance();
    NegotiationsScreen& screen = *GameManager::Instance().mainUIManager->NegotiationsScreen;
    const int first = Offer();
    TalkToBuyer(robot, *buyer);
    EXPECT_THAT(screen.upgradeOfferButtonText->GetText(), testing::EndsWith("<br><sprite=1> 2"));

    // Leaves a single gem, one short of the price of 2 on the button. The handler is called
    // directly, so the refusal has to come from the handler itself.
    saver.DecreasePremium(saver.GetPremium() - 1);
    screen.OnUpgradeOffer();
    EXPECT_EQ(Offer(), first);

    // One gem and four more make five. The first raise takes two and leaves three; a second charge
    // would leave one.
    saver.IncreasePremium(4);
    screen.OnUpgradeOffer();
    screen.OnUpgradeOffer();
    EXPECT_EQ(Offer(), first * 11 / 10);
    EXPECT_EQ(saver.GetPremium(), 3);
    EXPECT_EQ(screen.profitText->GetText(),
              fmt::format("{}$", Offer() - static_cast<int>(CheapestVehicle().GetBoxPrice())));
    EXPECT_FALSE(Robot::CanPress("vehicle_raise"));

    // The rejection comes after the offer was accepted and must change nothing: the buyer stays at
    // the vehicle.
    screen.OnAccept();
    screen.OnReject();
    EXPECT_EQ(buyer->CurrentDestination(), ClientDestionation::Vehicle);
}

}  // namespace
}  // namespace tallowin
