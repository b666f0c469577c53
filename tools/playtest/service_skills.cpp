/*
 * Works the services tab of the shop computer by input, and checks the outcome against the game's
 * own managers. BuyService and HireCashier both open the tab, press, check and leave; when the
 * check fails they throw with the shop still open. WatchCashiersSale holds one sale against the
 * change in the player's money, and RestartReadyForServices sets up a save in which all this can
 * be played.
 */
#include "playtest/service_skills.h"

#include "engine/ui/canvas.h"
#include "game/checkout/checkout.h"
#include "game/clients/store_client.h"
#include "game/computer/shop_screen.h"
#include "game/core/game_manager.h"
#include "game/hud/main_ui_manager.h"
#include "game/save/data_saver.h"
#include "game/services/store_services_manager.h"
#include "game/services/worker_manager.h"
#include "game/services/worker_npc.h"
#include "game/store/shop_product.h"
#include "playtest/first_run.h"
#include "playtest/prepared_save.h"
#include "playtest/serving.h"
#include "playtest/shoppers.h"
#include "playtest/shopping.h"

namespace tallowin {
namespace {

constexpr double kCashierWalkTimeout = 90;
constexpr double kCashierSaleTimeout = 30;

constexpr float kDollarsForServices = 1500;
// One box for each number, in this order along x: the offsets from the delivery bay come to -1.2,
// -0.4, 0.4 and 1.2.
constexpr int kUnitsInServiceBoxes[] = {12, 0, 5, 0};
const Vec3 kServiceBoxSpacing{0.8f, 0, 0};
const Vec3 kFirstServiceBox{-1.2f, 0.2f, 0};

}  // namespace

StoreService& FindService(std::string_view id) {
    StoreService* service = StoreServicesManager::Instance().GetByID(id);
    if (!service) throw Stuck(fmt::format("a service called '{}'", id));
    return *service;
}

WorkerNPC* FindWorker() {
    // Only the first spawned worker is looked at.
    const std::vector<Ref<WorkerNPC>>& workers = WorkerManager::Instance()._workerSpawner->SpawnedNPCs();
    return workers.empty() ? nullptr : workers.front().Get();
}

void OpenServicesTab(Robot& robot) {
    GoToComputer(robot);
    ClickButton(robot, "services_tab");
}

void PressBuyService(Robot& robot, std::string_view id) {
    ClickButton(robot, fmt::format("buy_service_{}", id));
}

void LeaveServicesTab(Robot& robot) {
    const MainUIManager& screens = *GameManager::Instance().mainUIManager;
    Session& session = robot.GetSession();
    // What a purchase reveals has to be over first: the close button is pressed only once the main
    // canvas is enabled again.
    session.WaitUntil("the screens to come back", [&] { return screens.MainCanvas->Get<Canvas>().IsEnabled(); });
    ClickButton(robot, "shop_close");
    session.WaitUntil("the shop to close", [&] { return screens.ShopScreen->GetView().State() == ViewState::Hidden; });
}

void BuyService(Robot& robot, std::string_view id) {
    OpenServicesTab(robot);
    // Asked before the press, because a service that could not run to begin with would otherwise
    // look as if it had just been sold.
    const bool couldRun = StoreServicesManager::Instance().CanRunService(FindService(id));
    PressBuyService(robot, id);
    // Once bought it is running, or has nothing left to do.
    if (!couldRun || StoreServicesManager::Instance().CanRunService(FindService(id))) {
        throw Stuck(fmt::format("the service '{}' to be sold", id));
    }
    LeaveServicesTab(robot);
}

void HireCashier(Robot& robot, int days) {
    OpenServicesTab(robot);
    PressBuyService(robot, "cashier");
    // Counts on the choice starting at one day: three days take two presses, and one day takes
    // none.
    for (int day = 1; day < days; ++day) ClickButton(robot, "worker_days_plus");
    ClickButton(robot, "worker_hire_confirm");
    if (!StoreServicesManager::Instance().IsServiceActive(FindService("cashier"))) throw Stuck("the hire to start");
    LeaveServicesTab(robot);
}

void WaitForCashierAtTill(Robot& robot) {
    robot.GetSession().WaitUntil(
        "the cashier to take the checkout", [] { return TheCheckout().IsOccupiedByWorker(); }, kCashierWalkTimeout);
}

int WatchCashiersSale(Robot& robot) {
    const DataSaver& saver = DataSaver::Instance();
    const Checkout& checkout = TheCheckout();
    const Ref<StoreClient> shopper = WaitForShopperAtCounter(robot);
    const int products = static_cast<int>(shopper->BoughtProducts().size());
    // Goods already scanned are in the amount due, and those still on the belt are added at their
    // current price. With $4.00 due and goods of $1.50 and $2.00 left, the sale must bring $7.50.
    float due = checkout.AmountDue();
    for (const Ref<ShopProduct>& product : checkout.CheckoutedProducts) due += product->GetCurrentPrice();

    // The balance, the shopper and the price are all taken before the wait, since the sale is over
    // once the checkout has another client or none.
    const float before = saver.GetDollars();
    robot.GetSession().WaitUntil(
        "the cashier to finish a sale", [&] { return checkout.CurrentClient != shopper; }, kCashierSaleTimeout);
    const float taken = saver.GetDollars() - before;
    // The difference of two float balances carries small errors, so both sides are compared in
    // whole cents.
    if (RoundToCents(taken) != RoundToCents(due)) {
        throw Stuck(fmt::format("the cashier to take ${:.2f}, not ${:.2f}", due, taken));
    }
    return products;
}

void RestartReadyForServices(Robot& robot) {
    PreparedSave save;
    save.dollars = kDollarsForServices;
    // The level comes from the workshop's own requirement, read before the restart, as is the
    // place of the delivery bay.
    save.SetStoreLevel(FindService("workshop").RequiredStoreLevel);
    Vec3 position = Robot::Place("delivery_bay").Position() + kFirstServiceBox;
    for (const int units : kUnitsInServiceBoxes) {
        save.boxes.push_back({.ProductsNumber = units, .Position = position});
        position += kServiceBoxSpacing;
    }
    StartFrom(robot.GetSession(), save);
    GetIntoGame(robot);
    RestartInOpenShop(robot);
}

}  // namespace tallowin
