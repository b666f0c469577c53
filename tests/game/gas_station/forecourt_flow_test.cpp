/*
 * Plays the gas station from a car's arrival to its departure: drivers serve themselves, ask for
 * help or give up, and the money, fuel and cleaning fluid that change hands are checked. The
 * fixture stocks the cisterns and wraps spawning, paying and leaving; the robot acts for the
 * player, while session waits let the game run until a condition holds. Cars, drivers and tankers
 * vanish when done, so tests follow them through a Ref, which then reads false. The last test
 * leaves an ordinary shop running and expects none of this to start.
 */
#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "game/checkout/checkout.h"
#include "game/checkout/payment_object.h"
#include "game/clients/client_manager.h"
#include "game/clients/store_client.h"
#include "game/gas_station/client_car.h"
#include "game/gas_station/fuel_cistern.h"
#include "game/gas_station/fuel_filler.h"
#include "game/gas_station/fuel_supply.h"
#include "game/gas_station/fuel_type.h"
#include "game/gas_station/fueling_minigame.h"
#include "game/gas_station/gas_pump.h"
#include "game/gas_station/gas_station_tools.h"
#include "game/gas_station/supply_orders.h"
#include "game/gas_station/tanker.h"
#include "game/gas_station/washing.h"
#include "game/gas_station/washing_minigame.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/save/data_saver.h"
#include "game/store/price_label.h"
#include "game/store/screens/priced_item.h"
#include "game/store/shop_product.h"
#include "playtest/serving.h"
#include "playtest/shoppers.h"
#include "support/game_test.h"
#include "support/gas_station_test.h"

namespace tallowin {
namespace {

// Between the car at the pump and the pump's island, beside the car's fuel flap.
const Vec3 kBesideTheFlap{-7.9f, 0, -29.45f};
// Inside the car wash, beside the car.
const Vec3 kInsideTheWash{5.4f, 0, -29.5f};
// The longest wait, in seconds, for anything that includes a journey by car or on foot; waits for
// quick reactions have shorter limits.
constexpr double kDrive = 90;
// Near enough to take cash from a hand.
constexpr float kReach = 1.2f;

class ForecourtTest : public GameTest {
protected:
    ForecourtTest() {
        for (const Ref<FuelCistern>& cistern : CisternsManager::Instance().Cisterns()) {
            // Ordinary play starts with empty cisterns, so the tests fill them to a known level
            // and can then expect kStock less whatever was pumped.
            cistern->SetFillAmount(kStock, /*save=*/false);
        }
    }

    static constexpr float kStock = 200;

    // These refer to objects of the scene that the constructor found, so they do not carry over to
    // a restarted game.
    GasPump& pump = *GasPumpsManager::Instance().GetGasPumps().front();
    WashingStation& station = *WashingStationsManager::Instance().WashingStations().front();
    ClientCarSpawner& spawner = *ClientCarManager::Instance().ClientCarSpawner;

    static float Dollars() { return DataSaver::Instance().GetDollars(); }
    static PlayerObject& Player() { return *PlayerManager::Instance()._playerObject; }

    // The newest car is last in the spawner's list, and that is the one returned. The reference
    // holds only until the car leaves town, so a caller that waits for this keeps a Ref as well.
    ClientCar& SendCarToPump(bool needHelp) {
        // The pump shows its fuels as the gas station's start would have it.
        pump.UpdateLabelsActive();
        EXPECT_TRUE(ClientCarManager::Instance().TrySpawnCarGoingToGasPump(&pump, spawner.Colors.front(), needHelp));
        return *spawner.ClientCars().back();
    }

    ClientCar& SendCarToWash(bool needHelp) {
        EXPECT_TRUE(
            ClientCarManager::Instance().TrySpawnCarGoingToWashingStation(&station, spawner.Colors[1], needHelp));
        return *spawner.ClientCars().back();
    }

    // Meant for one car at a time, since the spawner's list has to be empty once this car is gone.
    void WaitForCarGone(const Ref<ClientCar>& car) {
        session.WaitUntil(
            "the car to drive out of town", [&] { return !car; }, kDrive);
        EXPECT_TRUE(spawner.ClientCars().empty());
    }

    void TakeTheCash(const StoreClient& driver) {
        // The payment may not be there yet, or may be there but not yet open to a tap, so both are
        // awaited before its position is read.
        session.WaitUntil(
            "the driver to hold out cash",
            [&] { return driver.OfferedPayment() != nullptr && driver.OfferedPayment()->CanInteract; }, 10);
        const Vec3 cash = driver.OfferedPayment()->Object().Position();
        const Vec3 toPlayer = Flat(Robot::Position() - cash);
        // Steps to a point 1.2 from the cash on the side where the player already stands. From 3
        // away he moves in to 1.2; from 1 away he stays. The length is above zero whenever it is
        // used to normalize.
        if (glm::length(toPlayer) > kReach) robot.StepTo(cash + Normalized(toPlayer) * kReach);
        robot.LookAt(cash);
        robot.Tap(cash);
    }

    // Whatever lies on the belt is scanned first; a driver who took nothing from the shelves has only his bill.
    Sale ServeDriver(const StoreClient& driver) {
        if (!driver.BoughtProducts().empty()) ScanAll(robot);
        const Checkout& checkout = TheCheckout();
        const CheckoutType type = TakePayment(robot);
        // Read before the payment is confirmed, because the till moves on to another client once
        // the sale is booked.
        const float due = checkout.AmountDue();
        if (type == CheckoutType::Cash) {
            CountOutChange(robot, checkout.RequiredChange());
        } else {
            // An amount is typed with two decimals, so 12.5 goes in as "12.50".
            TypeAmount(robot, fmt::format("{:.2f}", due));
        }
        ConfirmPayment(robot, type);
        // The sale counts as booked once the till no longer has this driver as its client.
        session.WaitUntil("the sale to be booked", [&] { return checkout.CurrentClient.Get() != &driver; });
        return {due, type};
    }

    // The line over the bill on the till's display that says what the forecourt sold: "fuel", "wash", or none.
    static std::string ForecourtLine(const Checkout& checkout) {
        if (!checkout.fuelingWashingLabels->IsActiveSelf()) return "";
        const bool fuel = checkout.fuelingLabel->IsActiveSelf();
        const bool wash = checkout.washingLabel->IsActiveSelf();
        // Equal flags mean that both lines are lit or neither is. Either gives "both", which no
        // test here expects, so a wrong display fails the comparison.
        return fuel == wash ? "both" : fuel ? "fuel" : "wash";
    }

    // Adds up what the driver took from the shelves, so that a test can subtract it from the bill
    // and be left with the fuel or the wash.
    static float GoodsOf(const StoreClient& driver) {
        float goods = 0;
        for (const Ref<ShopProduct>& product : driver.BoughtProducts()) goods += product->GetCurrentPrice();
        return goods;
    }

    float Stock(const FuelType* fuel) const {
        return CisternsManager::Instance().FindCisternWithFuelType(fuel)->FillAmount();
    }
};

TEST_F(ForecourtTest, AFuelDeliveryTankerStopsForThePlayerFillsTheCisternAndLeaves) {
    FuelCistern& cistern = *CisternsManager::Instance().Cisterns().front();
    FuelOrderData order;
    order.fuelType = cistern.fuelType;
    order.capacity = 120;
    // Equal bounds leave no spread in the delivery time, so the tanker is due after 2 seconds.
    order.minDeliveryTime = order.maxDeliveryTime = 2;

    // On the street, where the tanker comes along.
    const Vec3 inTheWay{-20, 0, -15.6f};
    robot.WalkTo(inTheWay, 0.5f);
    FuelOrdersManager::Instance().StartFuelOrder(order);
    auto& tankers = TankersManager::Instance();
    session.WaitUntil(
        "a tanker", [&] { return !tankers.Tankers().empty(); }, 5);
    const Ref<Tanker> tanker = tankers.Tankers().front();
    session.WaitUntil(
        "the tanker to stop short of the player",
        [&] { return tanker->Object().Position().x > -40 && !tanker->IsMoving(); }, 20);
    const Vec3 stopped = tanker->Object().Position();
    EXPECT_LT(stopped.x, inTheWay.x - 1);
    const SceneObject& wheel = tanker->Object().Child("wheel_0");
    // Wheels should turn only while the tanker drives, so this rotation must be unchanged after 3
    // seconds of standing and different shortly after it drives on.
    const Quat still = wheel.LocalRotation();
    session.Wait(3);
    EXPECT_THAT(tanker->Object().Position(), IsNear(stopped, 0.01f));
    EXPECT_EQ(wheel.LocalRotation(), still);

    // Out of the lane, which is all that the tanker was waiting for.
    robot.WalkTo({-20, 0, -10.8f}, 0.5f);
    session.WaitUntil(
        "the tanker to drive on", [&] { return tanker->IsMoving(); }, 5);
    session.Wait(0.2);
    EXPECT_NE(wheel.LocalRotation(), still);
    session.WaitUntil(
        "the tanker to park at the cistern", [&] { return tanker->State == TankerState::Tanking; }, 30);
    EXPECT_TRUE(cistern.IsFilling());
    session.WaitUntil(
        "the cistern to fill", [&] { return !cistern.IsFilling(); }, 15);
    // The whole order arrives: 200 + 120 = 320. The order itself is cleared as well, so another
    // can be placed.
    EXPECT_FLOAT_EQ(cistern.FillAmount(), kStock + 120);
    EXPECT_EQ(FuelOrdersManager::Instance().FuelOrderData(), nullptr);
    session.WaitUntil(
        "the tanker to leave town", [&] { return !tanker; }, kDrive);
    EXPECT_TRUE(tankers.Tankers().empty());
}

TEST_F(ForecourtTest, ACarServesItselfThenTheDriverPaysForTheFuelAtTheTillAndDrivesOff) {
    ClientCar& car = SendCarToPump(/*needHelp=*/false);
    const Ref<ClientCar> carRef = car;
    const Ref<StoreClient> driver = *car.Driver();
    EXPECT_TRUE(pump.IsOccupied());
    // The pump shows each fuel's price over a bar as full as its cistern.
    const FuelTypeLabel& label = *pump.fuelTypeLabels.front();
    EXPECT_TRUE(label.priceLabel->Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(label.progressor->LocalScale().x,
                    kStock / CisternsManager::Instance().Cisterns().front()->Capacity());
    session.WaitUntil(
        "the driver to fill up", [&] { return car.FuelUpFuelType != nullptr; }, kDrive);
    // A driver who serves himself takes from 6 to 19 units, well within the 200 in stock.
    EXPECT_GE(car.FueledFuelAmount, 6);
    EXPECT_LE(car.FueledFuelAmount, 19);
    EXPECT_FLOAT_EQ(Stock(car.FuelUpFuelType), kStock - car.FueledFuelAmount);
    EXPECT_FLOAT_EQ(car.FueledFuelPrice, car.FueledFuelAmount * car.FuelUpFuelType->MyStorePrice());
    // The till works in cents, so the price is rounded before it is compared with the bill.
    const float fuelBill = RoundedToCents(car.FueledFuelPrice);

    // He stands at the pump a while before he walks in.
    session.Wait(2.5);
    // Not yet on his way after 2.5 seconds, but within one more, so his pause lasts between 2.5
    // and 3.5 seconds.
    EXPECT_NE(driver->CurrentDestination(), ClientDestionation::StoreDoor);
    session.WaitUntil(
        "the driver to walk in", [&] { return driver->CurrentDestination() == ClientDestionation::StoreDoor; }, 1);
    // The car stays where it is while the driver is in the store, so the pump is not free for
    // another.
    EXPECT_TRUE(pump.IsOccupied());

    TakeCheckout(robot);
    Checkout& checkout = TheCheckout();
    session.WaitUntil(
        "the driver at the counter", [&] { return checkout.CurrentClient == driver; }, kDrive);
    // Taken while the driver still stands at the counter with his goods, before serving him ends
    // the sale.
    const float goods = GoodsOf(*driver);
    const int checkouts = DataSaver::Instance().GetCheckouts();
    const float dollars = Dollars();
    EXPECT_EQ(ForecourtLine(checkout), "fuel");
    const Sale sale = ServeDriver(*driver);
    EXPECT_EQ(ForecourtLine(checkout), "");
    // The bill is the goods plus the fuel, equal to within half a cent.
    EXPECT_NEAR(sale.due - goods, fuelBill, 0.005f);
    EXPECT_GE(Dollars() - dollars, sale.due - 0.005f);
    EXPECT_EQ(DataSaver::Instance().GetCheckouts(), checkouts + 1);

    // Back to the car, not out into the street.
    WaitForCarGone(carRef);
    EXPECT_FALSE(driver);
    EXPECT_FALSE(pump.IsOccupied());
}

// One way of filling a tank by hand. The members are plain function pointers, so the lambdas given
// for them must not capture anything.
struct HandFueling {
    const char* name;
    // When the player lets go of the pump, from the price on the counter and the driver's wish.
    bool (*keepPumping)(float price, float target);
    // What the driver pays, from the price poured and the wish.
    float (*paid)(float price, float target);
};

class HandFuelingTest : public ForecourtTest, public testing::WithParamInterface<HandFueling> {};

TEST_P(HandFuelingTest, ThePlayerFillsTheTankInTheMinigameAndIsPaidInCash) {
    ClientCar& car = SendCarToPump(/*needHelp=*/true);
    const Ref<ClientCar> carRef = car;
    // The pump takes a tap only once the driver has asked, so this flag doubles as the sign that
    // he has arrived.
    session.WaitUntil(
        "the driver to ask for help", [&] { return pump.CanInteract; }, kDrive);
    robot.WalkTo(kBesideTheFlap, 0.3f);
    robot.LookAt(pump.Object().Position() + Vec3(0, 1, 0));
    // Tapping the pump puts the fuel pistol in the player's hand, and the flap is tapped with it
    // next.
    robot.Tap(pump.Object().Position() + Vec3(0, 1, 0));
    ASSERT_NE(dynamic_cast<FuelingPistolTool*>(Player().CurrentTool()), nullptr);

    const Vec3 flap = car.fuelFiller->Object().Position();
    robot.LookAt(flap);
    // The first tap opens the flap; the second, 0.4 seconds later, starts the minigame.
    robot.Tap(flap);
    EXPECT_TRUE(car.fuelFiller->IsOpen());
    session.Wait(0.4);
    robot.Tap(flap);
    auto& minigame = FuelingMinigameManager::Instance();
    ASSERT_TRUE(minigame.IsRunning());
    const float target = minigame.TargetFuelPrice();
    EXPECT_GE(target, 50);
    const float before = Stock(car.WantedFuelType);

    // The button stays pressed for as long as the case's keepPumping returns true.
    robot.HoldPress("refuel", [&] { return GetParam().keepPumping(minigame.GetFueledAmountPrice(), target); });
    // Amount and price are read while the minigame still runs, before finishing ends it.
    const float poured = minigame.FueledAmount();
    const float price = minigame.GetFueledAmountPrice();
    robot.Press("finish");
    EXPECT_FALSE(minigame.IsRunning());
    EXPECT_EQ(Player().CurrentTool(), nullptr);
    EXPECT_FLOAT_EQ(Stock(car.WantedFuelType), before - poured);

    const float dollars = Dollars();
    TakeTheCash(*car.Driver());
    // Just over one cent is allowed between the expected price and the cash received.
    EXPECT_NEAR(Dollars() - dollars, GetParam().paid(price, target), 0.011f);
    WaitForCarGone(carRef);
    EXPECT_FALSE(pump.IsOccupied());
}

// With a wish of 50, the player lets go at about 49.8, 42 or 51.5. He is paid for what he poured
// in the first two cases, but only the 50 in the last, so anything poured beyond the wish earns
// nothing. The final lambda names each run after its case.
INSTANTIATE_TEST_SUITE_P(
    ForecourtTest, HandFuelingTest,
    testing::Values(HandFueling{"exact", [](float price, float target) { return price < target - 0.2f; },
                                [](float price, float) { return price; }},
                    HandFueling{"short", [](float price, float target) { return price < target - 8; },
                                [](float price, float) { return price; }},
                    HandFueling{"over", [](float price, float target) { return price < target + 1.5f; },
                                [](float, float target) { return target; }}),
    [](const testing::TestParamInfo<HandFueling>& info) { return std::string(info.param.name); });

TEST_F(ForecourtTest, ADriverWhomNobodyHelpsGivesUpAndDrivesOff) {
    ClientCar& car = SendCarToPump(/*needHelp=*/true);
    const Ref<ClientCar> carRef = car;
    const Ref<StoreClient> driver = *car.Driver();
    session.WaitUntil(
        "the driver to ask for help", [&] { return pump.CanInteract; }, kDrive);
    const float dollars = Dollars();
    // The two waits straddle the limit: a second before it the pump still takes a tap, and a
    // second after it no longer does.
    session.Wait(ClientCar::kHelpPatience - 1);
    EXPECT_TRUE(pump.CanInteract);
    session.Wait(2);
    EXPECT_FALSE(pump.CanInteract);
    WaitForCarGone(carRef);
    EXPECT_FALSE(driver);
    EXPECT_FLOAT_EQ(Dollars(), dollars);
    for (const Ref<FuelCistern>& cistern : CisternsManager::Instance().Cisterns()) {
        EXPECT_FLOAT_EQ(cistern->FillAmount(), kStock);
    }
}

TEST_F(ForecourtTest, ADriverAtAPumpThatOffersNoFuelDrivesOffUnserved) {
    for (const bool needHelp : {false, true}) {
        SCOPED_TRACE(needHelp ? "asking for help" : "serving himself");
        ClientCar& car = SendCarToPump(needHelp);
        const Ref<ClientCar> carRef = car;
        const Ref<StoreClient> driver = *car.Driver();
        // The pump's fuels are taken out of use while the car is on its way in.
        for (const Ref<FuelTypeLabel>& label : pump.fuelTypeLabels) label->Object().SetActive(false);
        const float dollars = Dollars();
        bool tappable = false;
        session.WaitUntil(
            "the car to drive out of town",
            [&] {
                // Gathered over the whole drive, so even a brief moment in which the pump could be
                // tapped is noticed. A single look after the car has gone would miss it.
                tappable = tappable || pump.CanInteract;
                return !carRef;
            },
            kDrive);
        EXPECT_FALSE(driver);
        EXPECT_FALSE(tappable);
        EXPECT_FLOAT_EQ(Dollars(), dollars);
        // Neither kind of driver may take fuel, so the stock is as the fixture left it, also on
        // the second pass.
        for (const Ref<FuelCistern>& cistern : CisternsManager::Instance().Cisterns()) {
            EXPECT_FLOAT_EQ(cistern->FillAmount(), kStock);
        }
    }
}

// Adds a stock of cleaning fluid, half full at 100 of 200, which the washes draw on.
class WashingTest : public ForecourtTest {
protected:
    WashingTest() {
        fluid.maxCapacity = 200;
        fluid.amount = 100;
        // The manager works on the fixture's own fluid and on no other, so a test reads from
        // fluid.amount what a wash has used.
        WashingStationsManager::Instance().cleaningFluidTypes = {&fluid};
    }

    StockedFluid fluid;
};

TEST_F(WashingTest, AStationSetUpByItsManagerTakesNoTapAndSignsALowStockAsItFalls) {
    WashingStationsManager& stations = WashingStationsManager::Instance();
    // Both are switched on first, so that Init has something to switch off and the checks after it
    // mean something.
    station.SetEnablePlayerInteraction(true);
    station.SetArrowActive(true);
    stations.Init();
    EXPECT_FALSE(station.CanInteract);
    EXPECT_FALSE(station.arrow->IsActiveSelf());
    EXPECT_FALSE(station.lowSupplyInfo->IsActiveSelf());

    // This leaves 100 - 98 = 2, which is not yet low. One more unit leaves 1, and the sign has to
    // light.
    stations.DecreaseCleaningFluidAmount(fluid.productId, 98);
    EXPECT_FALSE(station.lowSupplyInfo->IsActiveSelf());
    stations.DecreaseCleaningFluidAmount(fluid.productId, 1);
    EXPECT_TRUE(station.lowSupplyInfo->IsActiveSelf());
}

TEST_F(WashingTest, ACarIsWashedAutomaticallyThenTheDriverPaysForTheWashAtTheTill) {
    ClientCar& car = SendCarToWash(/*needHelp=*/false);
    const Ref<ClientCar> carRef = car;
    const Ref<StoreClient> driver = *car.Driver();
    EXPECT_TRUE(car.IsDirty());
    session.WaitUntil(
        "the wash to end", [&] { return car.DidWashing; }, kDrive);
    EXPECT_FALSE(car.IsDirty());
    // A wash uses either 10 or 20 of the 100 units.
    EXPECT_THAT(fluid.amount, testing::AnyOf(80.0f, 90.0f));

    TakeCheckout(robot);
    Checkout& checkout = TheCheckout();
    session.WaitUntil(
        "the driver at the counter", [&] { return checkout.CurrentClient == driver; }, kDrive);
    const float goods = GoodsOf(*driver);
    EXPECT_EQ(ForecourtLine(checkout), "wash");
    const Sale sale = ServeDriver(*driver);
    EXPECT_EQ(ForecourtLine(checkout), "");
    // What remains of the bill after the goods is the price of one wash in whole cents, however
    // much fluid was used.
    EXPECT_NEAR(sale.due - goods, RoundedToCents(station.washingData->MyStorePrice()), 0.005f);
    WaitForCarGone(carRef);
    EXPECT_FALSE(station.IsOccupied());
}

TEST_F(WashingTest, ThePlayerWashesACarByHandAndIsPaidForTheWash) {
    ClientCar& car = SendCarToWash(/*needHelp=*/true);
    const Ref<ClientCar> carRef = car;
    session.WaitUntil(
        "the driver to ask for help", [&] { return station.CanInteract; }, kDrive);
    // Unlike at the pump, the minigame is already running when the driver asks, before the player
    // has picked up the gun.
    ASSERT_TRUE(WashingMinigameManager::Instance().IsRunning());
    robot.WalkTo(kInsideTheWash, 0.3f);
    const Vec3 gun = station.washingGun->Position();
    robot.LookAt(gun);
    robot.Tap(gun);
    ASSERT_NE(dynamic_cast<WashingGunTool*>(Player().CurrentTool()), nullptr);

    robot.LookAt(car.Object().Position() + Vec3(-0.6f, 0.7f, -0.4f));
    // Three quarters across and halfway down, so that the touch works the gun and does not move
    // the player.
    const Vec2 rightOfTheStick{static_cast<float>(Screen::Width()) * 0.75f,
                               static_cast<float>(Screen::Height()) * 0.5f};
    // No button ends this minigame: the touch is held until the washing is finished, and the gun
    // is then gone from the player's hand.
    robot.HoldScreen(rightOfTheStick, [&] { return WashingMinigameManager::Instance().IsRunning(); });
    EXPECT_FALSE(car.IsDirty());
    EXPECT_EQ(Player().CurrentTool(), nullptr);
    EXPECT_THAT(fluid.amount, testing::AnyOf(80.0f, 90.0f));

    const float dollars = Dollars();
    TakeTheCash(*car.Driver());
    // The driver pays in his hand here, so the wash brings in its price without passing the till.
    EXPECT_NEAR(Dollars() - dollars, station.washingData->MyStorePrice(), 0.001f);
    WaitForCarGone(carRef);
}

}  // namespace
}  // namespace tallowin

namespace tallowin {
namespace {

// Built on GameTest itself, so the cisterns are not filled and no cleaning fluid is supplied.
TEST_F(GameTest, InOrdinaryPlayTheForecourtStaysQuiet) {
    // Open and stocked, so that shoppers come; a car or a tanker that came and went would be seen on the way.
    RestartInOpenShop(robot);
    bool cameAndWent = false;
    std::size_t mostShoppers = 0;
    for (int second = 0; second < 600; ++second) {
        session.Wait(1);
        // Looked at once a second for ten minutes and remembered, since the checks after the loop
        // see only the final moment.
        cameAndWent = cameAndWent || Scene::Get().Find<ClientCar>() || Scene::Get().Find<Tanker>();
        mostShoppers = std::max(mostShoppers, ClientManager::Instance().ShoppingClients().size());
    }
    EXPECT_FALSE(cameAndWent);
    // Shoppers must have come, or a quiet forecourt would only show that the game was idle.
    EXPECT_GT(mostShoppers, 0);
    // Spawning is allowed, so the absence of cars is not down to that switch.
    EXPECT_TRUE(ClientCarManager::Instance().AllowSpawning());
    EXPECT_TRUE(ClientCarManager::Instance().ClientCarSpawner->ClientCars().empty());
    EXPECT_EQ(Scene::Get().Find<ClientCar>(), nullptr);
    EXPECT_EQ(Scene::Get().Find<Tanker>(), nullptr);
    EXPECT_EQ(FuelOrdersManager::Instance().FuelOrderData(), nullptr);
    EXPECT_EQ(CleaningFluidOrdersManager::Instance().CleaningFluidOrderData(), nullptr);
    for (const Ref<FuelCistern>& cistern : CisternsManager::Instance().Cisterns()) {
        EXPECT_EQ(cistern->FillAmount(), 0);
    }
    // No fluid is kept, so no station is ever free for a wash; nor does one show a price it was never given.
    for (const Ref<WashingStation>& station : WashingStationsManager::Instance().WashingStations()) {
        EXPECT_FALSE(station->IsAvailable());
        EXPECT_FALSE(station->priceLabel->Object().IsActiveSelf());
    }
    // No pump upgrade or supply licence is owned, and no pump shows a price or a level.
    auto& pumps = GasPumpsManager::Instance();
    for (const Ref<GasPump>& pump : pumps.GetGasPumps()) {
        for (const FuelType* fuel : pump->FuelTypes) EXPECT_EQ(pumps.GetLevelForFuelType(fuel), -1);
        for (const Ref<FuelTypeLabel>& label : pump->fuelTypeLabels) {
            EXPECT_FALSE(label->priceLabel->Object().IsActiveSelf());
            // The bar only has to be as good as empty; its scale need not be exactly zero.
            EXPECT_LT(label->progressor->LocalScale().x, 0.01f);
        }
    }
    EXPECT_EQ(pumps.GetClientsHelpNeededCountTotal(), 0);
}

}  // namespace
}  // namespace tallowin
