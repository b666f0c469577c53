/*
 * Follows a delivery from order to empty road. An order manager counts down, then a tanker is
 * sent, drives to its cistern or washing station, pours, and leaves the world some time after the
 * order is closed. The tests step the simulation with RunFor and look at the order manager, the
 * tanker list and the stock between steps, since these change at different moments. Speeding up an
 * order skips the countdown but not the drive or the pouring.
 */
#include "support/gas_station_test.h"

namespace tallowin {
namespace {

class SupplyTest : public GasStationTest {
protected:
    // Until the tanker of the running order has been taken from the world, or the time is up.
    void RunUntilNoTanker(double most = 60) {
        // Reaching the limit, by default after 120 steps of half a second, ends the loop without a
        // failure, so the caller must still check that the list is empty.
        for (double waited = 0; waited < most && !tankers->Tankers().empty(); waited += 0.5) RunFor(0.5);
    }

    // A car that has stopped in the street.
    SphereCollider& StandingCar(Vec3 position) {
        // The collider is returned so that a test can reach the car through it and destroy it
        // later.
        return Scene::Spawn([&]() -> SphereCollider& {
            SceneObject& car = NewObject("standing_car", position);
            car.SetLayer(kPlayerLayer);
            car.Add<systems::Vehicle>();
            return car.Add<SphereCollider>();
        });
    }
};

TEST_F(SupplyTest, TheTablesKeepTheFirstLicenceForAnOrderWhileTheListKeepsBoth) {
    FuelSupplyLicenseData second;
    second.licensedProducts = {&petrolOrder};
    auto& supply = FuelSupplyManager::Instance();
    supply.LicensedFuelSupplies = {&license, &second};

    const std::vector<const FuelOrderData*> all = supply.GetAllFuelOrderDatas();
    // Both licences list petrol, so it appears twice here, while FuelTypes below names each fuel
    // once.
    EXPECT_EQ(all, (std::vector<const FuelOrderData*>{&dieselOrder, &petrolOrder, &petrolOrder}));
    // The order's own pointer ends up at the later of the two licences.
    EXPECT_EQ(petrolOrder.License, &second);
    EXPECT_EQ(supply.FuelSuppliesMap().at(1), &petrolOrder);
    EXPECT_EQ(supply.FuelTypes(), (std::vector<const FuelType*>{&diesel, &petrol}));
    EXPECT_FALSE(license.IsUnlocked());
}

TEST_F(SupplyTest, AFuelOrderCountsDownThenATankerFillsTheCisternAndDrivesAway) {
    // Leaves room for only 20 of the 500. It is set before the subscriptions, so it does not add
    // to the count of changes.
    dieselCistern->SetFillAmount(480, false);
    int changes = 0;
    int ends = 0;
    FuelCistern::FillAmountChanged.Subscribe(*dieselCistern, [&](const FuelType&) { ++changes; });
    FuelCistern::FillingEnd.Subscribe(*dieselCistern, [&](const FuelType& type) {
        EXPECT_EQ(&type, &diesel);
        ++ends;
    });

    fuelOrders->StartFuelOrder(dieselOrder);
    EXPECT_TRUE(fuelOrders->HasActiveOrder());
    // Nothing has come after 29 seconds and the tanker is there after 30.5, which places the end
    // of the countdown between the two.
    RunFor(29);
    EXPECT_TRUE(tankers->Tankers().empty());
    RunFor(1.5);
    ASSERT_EQ(tankers->Tankers().size(), 1u);
    // From here the order is no longer counting down but is not finished either: HasActiveOrder
    // covers the countdown, TankerOnRoad the time until the pouring ends.
    EXPECT_FALSE(fuelOrders->HasActiveOrder());
    EXPECT_TRUE(fuelOrders->TankerOnRoad());
    EXPECT_TRUE(tankers->HasAnyTankerIncomingOrTankingCisternWithFuelType(&diesel));
    EXPECT_FALSE(tankers->HasAnyTankerIncomingOrTankingCisternWithFuelType(&petrol));

    Tanker& tanker = *tankers->Tankers().front();
    // The drive has no exact length here, so the state is polled each second and the loop gives up
    // after ten.
    for (int second = 0; second < 10 && tanker.State == TankerState::MovingToTarget; ++second) RunFor(1);
    ASSERT_EQ(tanker.State, TankerState::Tanking);
    EXPECT_THAT(tanker.Object().Position(), IsNear(Vec3(-5, 0, -5), 0.05f));
    EXPECT_TRUE(dieselCistern->IsFilling());
    // The pouring takes about ten seconds: 5 give a progress near 0.5, and the 5.1 that follow go
    // past the end.
    RunFor(5);
    EXPECT_NEAR(dieselCistern->Progress(), 0.5f, 0.05f);
    EXPECT_EQ(ends, 0);
    RunFor(5.1);

    // 40.9 units arrive as 40, cut at the cistern's 500.
    EXPECT_FLOAT_EQ(dieselCistern->FillAmount(), 500);
    // Progress moves during the pouring, but the amount is changed just once for the whole
    // delivery.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(fuelOrders->TankerOnRoad());
    EXPECT_EQ(fuelOrders->FuelOrderData(), nullptr);
    EXPECT_EQ(tanker.State, TankerState::MovingOutCity);
    // A tanker that is leaving no longer counts as incoming or tanking, though it stays in the
    // list until it is gone.
    EXPECT_FALSE(tankers->HasAnyTankerIncomingOrTankingCistern());
    RunUntilNoTanker();
    EXPECT_TRUE(tankers->Tankers().empty());
}

TEST_F(SupplyTest, SpeedingUpSendsTheTankerAtOnceAndTheOrderStaysUntilPoured) {
    fuelOrders->StartFuelOrder(dieselOrder);
    fuelOrders->SpeedupCurrentOrder();
    EXPECT_FALSE(fuelOrders->HasActiveOrder());
    EXPECT_EQ(fuelOrders->FuelOrderData(), &dieselOrder);
    EXPECT_EQ(tankers->Tankers().size(), 1u);
    RunFor(15);
    EXPECT_EQ(fuelOrders->FuelOrderData(), nullptr);
    // The same order that was cut at 500 in the test above brings its full 40 here.
    EXPECT_FLOAT_EQ(dieselCistern->FillAmount(), 40);
}

TEST_F(SupplyTest, ATankerStopsForACarInItsWayAndDrivesOnOnceTheRoadIsClear) {
    fuelOrders->StartFuelOrder(dieselOrder);
    fuelOrders->SpeedupCurrentOrder();
    Tanker& tanker = *tankers->Tankers().front();
    // On the street, in the tanker's way.
    SphereCollider& car = StandingCar({-15, 0.5f, -20});
    RunFor(3);
    EXPECT_FALSE(tanker.IsMoving());
    const Vec3 stopped = tanker.Object().Position();
    // The tanker drives towards larger x, so it has to halt short of the car at -15, yet less than
    // 5 away from it.
    EXPECT_LT(stopped.x, -15);
    EXPECT_GT(stopped.x, -20);
    RunFor(3);
    // Three more seconds in the same place show a real stop and not a slow creep towards the car.
    EXPECT_THAT(tanker.Object().Position(), IsNear(stopped));

    car.Object().Destroy();
    RunFor(2.5);
    EXPECT_TRUE(tanker.IsMoving());
    EXPECT_GT(tanker.Object().Position().x, stopped.x + 1);
}

TEST_F(SupplyTest, AnOrderOfAFuelWithoutACisternIsDroppedWithALogLine) {
    FuelType kerosene;
    FuelOrderData keroseneOrder;
    keroseneOrder.fuelType = &kerosene;
    // Going straight to the manager passes by the refusal in the shop entry, so the delivery side
    // has to drop the order by itself.
    fuelOrders->StartFuelOrder(keroseneOrder);
    fuelOrders->SpeedupCurrentOrder();
    EXPECT_TRUE(tankers->Tankers().empty());
    EXPECT_FALSE(fuelOrders->TankerOnRoad());
    EXPECT_EQ(fuelOrders->FuelOrderData(), nullptr);
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("No cistern takes")));
}

TEST_F(SupplyTest, ACleaningFluidDeliveryPoursAtAWashingStationByTheFluidsProductId) {
    int poured = 0;
    WashingStationsManager::WashingStationEndFilling.Subscribe(*station, [&] { ++poured; });
    fluidOrders->StartOrder(fluidOrder);
    RunFor(20.5);
    ASSERT_EQ(tankers->WashingStationFillers().size(), 1u);
    EXPECT_TRUE(tankers->HasAnyWashingStationFillerIncomingOrTanking());
    // Tankers for washing stations are kept in a list of their own and do not count as tankers for
    // cisterns.
    EXPECT_FALSE(tankers->HasAnyTankerIncomingOrTankingCistern());
    // Five seconds allow for the drive, and the station's own pouring time is added to them.
    RunFor(5 + Tanker::kStationPourTime);
    EXPECT_EQ(poured, 1);
    EXPECT_FLOAT_EQ(fluid.amount, 60);
    EXPECT_EQ(fluidOrders->CleaningFluidOrderData(), nullptr);
    for (int second = 0; second < 30 && !tankers->WashingStationFillers().empty(); ++second) RunFor(1);
    EXPECT_TRUE(tankers->WashingStationFillers().empty());
}

TEST_F(SupplyTest, FluidStockIsReadByPositionAndChangedByProductIdNeverOutsideTheList) {
    auto& stations = WashingStationsManager::Instance();
    stations.IncreaseCleaningFluidAmount(fluid.productId, 30);
    EXPECT_FLOAT_EQ(stations.GetCleaningFluidAmount(0), 30);
    // An id is not a position: the fluid with id 7 is the first in the list.
    EXPECT_FLOAT_EQ(stations.GetCleaningFluidAmount(7), 0);
    EXPECT_FLOAT_EQ(stations.GetCleaningFluidAmount(-1), 0);
    // Position 0 exists but no fluid has the id 0, so this call must leave the 30 untouched.
    stations.DecreaseCleaningFluidAmount(0, 10);
    EXPECT_FLOAT_EQ(fluid.amount, 30);
    stations.DecreaseCleaningFluidAmount(fluid.productId, 20);
    EXPECT_FLOAT_EQ(fluid.amount, 10);
    // A shipped fluid keeps no stock, so a station is never available.
    CleaningFluidType shipped;
    shipped.AddAmount(50);
    EXPECT_FLOAT_EQ(shipped.GetAmount(), 0);
}

}  // namespace
}  // namespace tallowin
