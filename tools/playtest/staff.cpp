// The player clears the boxes away with both services, and hires a cashier for two days.
#include <nlohmann/json.hpp>

#include "game/checkout/checkout.h"
#include "game/clients/client_manager.h"
#include "game/core/environment.h"
#include "game/core/game_time_manager.h"
#include "game/save/data_saver.h"
#include "game/services/store_services_manager.h"
#include "playtest/first_run.h"
#include "playtest/passing_time.h"
#include "playtest/scenarios.h"
#include "playtest/service_skills.h"
#include "playtest/serving.h"
#include "playtest/store_skills.h"

namespace tallowin {
namespace {

constexpr int kHiredDays = 2;
constexpr int kLeastSalesADay = 2;
// Seconds of the day. The last shoppers must be through before the cashier goes home.
constexpr float kStaffClosingTime = 17 * 3600;
constexpr double kLastShopperTimeout = 120;
constexpr double kHireEndTimeout = 180;

struct CashierTally {
    int sales = 0;
    int singleProductSales = 0;
};

// Adds up units over all stock entries, so an empty warehouse gives 0.
int UnitsInWarehouse() {
    int units = 0;
    for (const WarehouseProductDatabox& stock : DataSaver::Instance().GetWarehouseProducts())
        units += stock.ProductCount;
    return units;
}

void ClearBoxes(Robot& robot, Json& report) {
    const auto boxCount = [] { return Environment::Instance().GetAllCardboxes().size(); };
    // Both counts are taken before the services are bought, as the report holds the differences: 7
    // boxes before and 2 after give 5 cleared.
    const std::size_t boxes = boxCount();
    const int units = UnitsInWarehouse();
    BuyService(robot, "remove_empty_boxes");
    BuyService(robot, "move_boxes");
    report["boxes_cleared"] = boxes - boxCount();
    report["units_warehoused"] = UnitsInWarehouse() - units;
}

void LetCashierWorkADay(Robot& robot, CashierTally& tally) {
    WaitForCashierAtTill(robot);
    SetStoreOpen(robot, true);
    // Relative to the tally, which runs over both days: four sales on the first day make the
    // second day's target six.
    const int target = tally.sales + kLeastSalesADay;
    // Having reached the target, the day still goes on until a sale of a single product has been
    // seen. One seen on the first day counts for the second as well.
    while (tally.sales < target || tally.singleProductSales == 0) {
        // Looked at between sales only, so a sale being watched is seen to its end even if closing
        // time passes meanwhile.
        if (GameTimeManager::Instance().CurrentTime >= kStaffClosingTime) break;
        ++tally.sales;
        if (WatchCashiersSale(robot) == 1) ++tally.singleProductSales;
    }

    // The order matters: closing comes first, then the last shoppers pay while the cashier is
    // still at the till, and only then is the clock hurried on to send her home.
    SetStoreOpen(robot, false);
    robot.GetSession().WaitUntil(
        "the last shopper to pay", [] { return !ClientManager::Instance().HasShopingClients(); }, kLastShopperTimeout);
    HurryToNight(robot);
    robot.GetSession().WaitUntil("the cashier to go home", [] { return !TheCheckout().IsOccupiedByWorker(); });
    EndTheDay(robot);
}

}  // namespace

void PlayStaff(Session& session, Json& report) {
    Robot robot(session);
    GetIntoGame(robot);
    // A data folder that came with a save is played as it is; a new game is first given a shop
    // that is ready for the services.
    if (!session.FoundSave()) RestartReadyForServices(robot);
    ClearBoxes(robot, report);

    HireCashier(robot, kHiredDays);
    CashierTally tally;
    for (int day = 0; day < kHiredDays; ++day) LetCashierWorkADay(robot, tally);
    report["cashier_sales"] = tally.sales;
    report["single_product_sales"] = tally.singleProductSales;
    // A day that runs into closing time ends quietly, so a missing single-product sale has to be
    // caught here.
    if (tally.singleProductSales == 0) throw Stuck("a shopper with a single product");

    // The hire ends at the hour at which it began.
    const auto isOver = [] { return !StoreServicesManager::Instance().IsServiceActive(FindService("cashier")); };
    session.WaitUntil("the hire to end", isOver, kHireEndTimeout);
    // Her last morning brought her back for the hours that were left.
    if (!FindWorker()) throw Stuck("the cashier to be at work when her hire ends");
    // Her being gone is not enough: the checkout must also be open to the player again.
    session.WaitUntil(
        "the cashier to leave for good", [] { return !FindWorker() && TheCheckout().CanInteract; }, kHireEndTimeout);
}

}  // namespace tallowin
