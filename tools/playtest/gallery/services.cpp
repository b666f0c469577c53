// The services tab, the hiring screen, the cashier at work and the workshop's reveal.
#include "game/checkout/checkout.h"
#include "playtest/first_run.h"
#include "playtest/gallery/features.h"
#include "playtest/service_skills.h"
#include "playtest/serving.h"
#include "playtest/shoppers.h"
#include "playtest/shopping.h"

namespace tallowin {
namespace {

// From the checkout, in its own space: beside the shopper.
const Vec3 kWatchingCashierSpot{1.5f, 0, 1.5f};
const Vec3 kCashiersChest{0, 1.2f, 0};
constexpr double kMidScanTime = 0.9;
constexpr double kDoorHalfUpTime = 0.7;
// Counted from the half-open picture: the open door is taken 0.7 + 1.5 = 2.2 seconds after the
// shut one.
constexpr double kDoorUpTime = 1.5;

void ShootHiring(Photographer& photographer) {
    Robot& robot = photographer.robot;
    PressBuyService(robot, "cashier");
    photographer.Shoot("hiring");
    // Two presses add enough days for the discount to show in the next picture.
    ClickButton(robot, "worker_days_plus");
    ClickButton(robot, "worker_days_plus");
    photographer.Shoot("hiring_with_discount");
    ClickButton(robot, "worker_hire_confirm");
}

void ShootWorkshopReveal(Photographer& photographer) {
    PressBuyService(photographer.robot, "workshop");
    photographer.ShootNow("workshop_shut");
    photographer.session.Wait(kDoorHalfUpTime);
    photographer.ShootNow("workshop_opening");
    photographer.session.Wait(kDoorUpTime);
    photographer.ShootNow("workshop_open");
}

// Needs a cashier who has been hired already, as it waits for one at the till.
void ShootCashier(Photographer& photographer) {
    Robot& robot = photographer.robot;
    const Checkout& checkout = TheCheckout();
    robot.WalkTo(checkout.Object().ToWorld(kWatchingCashierSpot));
    robot.LookAt(checkout.WorkerPosition->Position() + kCashiersChest);
    WaitForCashierAtTill(robot);
    WatchCashiersSale(robot);
    WaitForShopperAtCounter(robot);
    // The amount due rises above zero with the first scan, so the picture falls at a known time
    // after it.
    photographer.session.WaitUntil("a scan", [&] { return checkout.AmountDue() > 0; });
    photographer.session.Wait(kMidScanTime);
    photographer.ShootNow("cashier_at_work");
}

}  // namespace

// Takes the tab twice, in a new store and then in one restarted ready for services. Hiring and the
// workshop follow from the open tab, and the cashier is watched last, after leaving it.
void ShootServices(Photographer& photographer) {
    Robot& robot = photographer.robot;
    GetIntoGame(robot);
    OpenServicesTab(robot);
    photographer.Shoot("tab_of_new_store");
    RestartReadyForServices(robot);

    OpenServicesTab(robot);
    photographer.Shoot("tab");
    ShootHiring(photographer);
    ShootWorkshopReveal(photographer);
    LeaveServicesTab(robot);
    OpenServicesTab(robot);
    photographer.Shoot("tab_with_services_running");
    LeaveServicesTab(robot);
    ShootCashier(photographer);
}

}  // namespace tallowin
