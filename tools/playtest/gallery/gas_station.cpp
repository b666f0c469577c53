// The forecourt across the street, a car fuelled by hand, and a car washed by the station and by hand. Nothing in
// play sends a car or stocks the forecourt, so this chapter does both through the gas station's own operations, with
// a cleaning fluid of its own that keeps stock as no shipped one does, and plays the player's side by input.
#include "engine/scene/screen.h"
#include "game/checkout/payment_object.h"
#include "game/clients/store_client.h"
#include "game/gas_station/client_car.h"
#include "game/gas_station/fuel_cistern.h"
#include "game/gas_station/fuel_filler.h"
#include "game/gas_station/fueling_minigame.h"
#include "game/gas_station/gas_pump.h"
#include "game/gas_station/washing.h"
#include "game/gas_station/washing_minigame.h"
#include "playtest/first_run.h"
#include "playtest/gallery/features.h"

namespace tallowin {
namespace {

// Keeps its stock as a plain number in memory. DecreaseAmount is const, as an override has to
// match its base, so the amount must be mutable for a wash to draw it down.
class GalleryFluid : public CleaningFluidType {
public:
    float GetAmount() const override { return amount; }
    // Stops at zero: taking 50 from 30 leaves 0, not -20.
    void DecreaseAmount(float taken) const override { amount = std::max(amount - taken, 0.0f); }

    mutable float amount = 120;
};

const Sight kForecourtSights[] = {
    {"forecourt", "gas_station_plot", {1, 0, 12.5f}, {0, 1.6f, 0}},
    {"pump_and_banner", "gas_station_plot", {-1.5f, 0, 5}, {-8, 2, -1}},
    {"cisterns", "gas_station_plot", {0, 0, 1.2f}, {0, 1.2f, -5}},
    {"car_wash", "gas_station_plot", {13, 0, 4}, {6.5f, 1.2f, 0}},
};
// Given to each wait that hangs on a car driving in, being washed or leaving. The wait for cash
// goes without it.
constexpr double kForecourtDrive = 90;
constexpr float kCashReach = 1.2f;
// These three are positions in the world, unlike the sights above, which are offsets from the
// plot. If the station is moved, they have to be moved too.
const Vec3 kStandAtTheFlap{-7.9f, 0, -29.45f};
const Vec3 kStandInTheWash{4.9f, 0, -29.6f};
const Vec3 kWatchTheWash{13.8f, 0, -28.3f};

void TakeDriversCash(Photographer& photographer, const StoreClient& driver) {
    Robot& robot = photographer.robot;
    // The first test keeps the second from reaching through an offer that has not been made yet.
    photographer.session.WaitUntil("the driver to hold out cash",
                                   [&] { return driver.OfferedPayment() && driver.OfferedPayment()->CanInteract; });
    const Vec3 cash = driver.OfferedPayment()->Object().Position();
    // Face to face with the driver, as a player takes money from a hand.
    robot.StepTo(Flat(driver.Object().Position()) + Normalized(Flat(driver.Object().Forward())) * kCashReach);
    robot.LookAt(cash);
    photographer.Shoot("cash_held_out");
    robot.Tap(cash);
}

// Plays one fuelling from the car's arrival to its departure. The spawner has to be the one the
// manager spawns from, because the new car is looked up in its list.
void ShootFueling(Photographer& photographer, ClientCarSpawner& spawner) {
    Robot& robot = photographer.robot;
    Session& session = photographer.session;
    GasPump& pump = *GasPumpsManager::Instance().GetGasPumps().front();
    pump.UpdateLabelsActive();
    ClientCarManager::Instance().TrySpawnCarGoingToGasPump(&pump, spawner.Colors[0], /*needHelp=*/true);
    // The new car is taken to be the last in the list, so this has to follow the spawn directly,
    // before another car can be added.
    ClientCar& car = *spawner.ClientCars().back();
    session.WaitUntil(
        "the driver to ask for help", [&] { return pump.CanInteract; }, kForecourtDrive);
    robot.WalkTo(kStandAtTheFlap, 0.3f);
    robot.LookAt(car.Driver()->Object().Position() + Vec3(0, 1.6f, 0));
    photographer.Shoot("driver_asks_for_help");

    const Vec3 handle = pump.Object().Position() + Vec3(0, 1, 0);
    robot.LookAt(handle);
    robot.Tap(handle);
    const Vec3 flap = car.fuelFiller->Object().Position();
    robot.LookAt(flap);
    photographer.Shoot("pistol_at_the_flap");
    robot.Tap(flap);
    session.Wait(0.4);
    photographer.ShootNow("flap_open");
    // The first tap on the flap opened it, and this second one brings up the fuelling screen.
    robot.Tap(flap);
    auto& minigame = FuelingMinigameManager::Instance();
    photographer.Shoot("fueling_screen");
    const float target = minigame.TargetFuelPrice();
    // The button is held for as long as the condition is true. With a wish of 40 it is let go once
    // the price reaches 37.
    robot.HoldPress("refuel", [&] { return minigame.GetFueledAmountPrice() < target - 3; });
    photographer.Shoot("fueling_near_the_wish");
    // The second hold goes on from there to 1.2 over the wish, 41.2 in the same example.
    robot.HoldPress("refuel", [&] { return minigame.GetFueledAmountPrice() < target + 1.2f; });
    photographer.Shoot("fueling_past_the_wish");
    robot.Press("finish");
    robot.LookAt(car.Driver()->Object().Position() + Vec3(0, 1.6f, 0));
    photographer.Shoot("driver_thanks");
    TakeDriversCash(photographer, *car.Driver());
    // The plain reference cannot tell when the car is gone. This one turns false once the car is
    // destroyed, which is what the wait looks for.
    const Ref<ClientCar> leaving = car;
    session.WaitUntil(
        "the car to drive off", [&] { return !leaving; }, kForecourtDrive);
}

// Sends two cars in turn, the first washed by the station and the second by hand. The first is
// removed and the station released before the second is sent to the same bay.
void ShootWashing(Photographer& photographer, ClientCarSpawner& spawner) {
    Robot& robot = photographer.robot;
    Session& session = photographer.session;
    WashingStation& station = *WashingStationsManager::Instance().WashingStations().front();

    ClientCarManager::Instance().TrySpawnCarGoingToWashingStation(&station, spawner.Colors[1], /*needHelp=*/false);
    ClientCar& washed = *spawner.ClientCars().back();
    // Down the bay from beyond its way out, looking the car in the face under the foam.
    robot.WalkTo(kWatchTheWash, 0.3f);
    robot.LookAt(station.CenterPoint->Position() + Vec3(0, -0.2f, 0));
    session.WaitUntil(
        "the car to drive in", [&] { return station.IsAutoWashingOn(); }, kForecourtDrive);
    session.Wait(2);
    photographer.ShootNow("automatic_wash");
    const Ref<ClientCar> washedRef = washed;
    // Ends when the car is marked as washed, not when it has driven away, so it is still there to
    // be destroyed below.
    session.WaitUntil(
        "the washed car to be gone", [&] { return washed.DidWashing; }, kForecourtDrive);
    washedRef->Object().Destroy();
    session.Step();
    station.Release();

    ClientCarManager::Instance().TrySpawnCarGoingToWashingStation(&station, spawner.Colors[2], /*needHelp=*/true);
    ClientCar& car = *spawner.ClientCars().back();
    session.WaitUntil(
        "the driver to ask for help", [&] { return station.CanInteract; }, kForecourtDrive);
    robot.WalkTo(kStandInTheWash, 0.3f);
    const Vec3 gun = station.washingGun->Position();
    robot.LookAt(gun);
    photographer.Shoot("dirty_car_in_the_wash");
    robot.Tap(gun);
    robot.LookAt(car.Object().Position() + Vec3(-0.6f, 0.7f, -0.4f));
    photographer.Shoot("washing_gun_in_hand");
    // Three quarters of the way across and half-way down: (1440, 540) on a screen of 1920 by 1080.
    const Vec2 rightOfTheStick{static_cast<float>(Screen::Width()) * 0.75f,
                               static_cast<float>(Screen::Height()) * 0.5f};
    bool shot = false;
    // The condition does two jobs. It takes the picture in mid-wash without letting go of the
    // screen, once only thanks to the flag, and it ends the hold when the minigame stops running.
    robot.HoldScreen(rightOfTheStick, [&] {
        auto& minigame = WashingMinigameManager::Instance();
        if (!shot && minigame.Progress() > 45) {
            shot = true;
            photographer.ShootNow("washing_by_hand");
        }
        return minigame.IsRunning();
    });
    photographer.Shoot("washed_car");
    TakeDriversCash(photographer, *car.Driver());
}

}  // namespace

void ShootGasStation(Photographer& photographer) {
    GetIntoGame(photographer.robot);
    for (const Sight& sight : kForecourtSights) photographer.Shoot(sight);
    // A tap on a cistern opens the shop on the supplies.
    const Vec3 cistern = CisternsManager::Instance().Cisterns().front()->Object().Position() + Vec3(0, 1.2f, 0);
    // The -1.2 takes off the height added to the aiming point, so the walk ends level with the
    // cistern's own position.
    photographer.robot.WalkTo(cistern + Vec3(1.5f, -1.2f, 3));
    photographer.robot.LookAt(cistern);
    photographer.robot.Tap(cistern);
    photographer.Shoot("supplies_tab");
    photographer.robot.Press("shop_close");

    for (const Ref<FuelCistern>& cistern : CisternsManager::Instance().Cisterns()) cistern->SetFillAmount(300, false);
    // Static because the manager is left holding a pointer to it after this function returns. The
    // amount is set anew on each call, since a static keeps what the last run left.
    static GalleryFluid fluid;
    fluid.amount = 120;
    // Replaces the whole list, so the washes have this one fluid to draw on. It is done before any
    // car is sent.
    WashingStationsManager::Instance().cleaningFluidTypes = {&fluid};
    ClientCarSpawner& spawner = *ClientCarManager::Instance().ClientCarSpawner;
    ShootFueling(photographer, spawner);
    ShootWashing(photographer, spawner);
}

}  // namespace tallowin
