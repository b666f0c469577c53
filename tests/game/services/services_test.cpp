/*
 * Plays the paid services of the shop, from buying them in the computer's tab to the cashier
 * working at the till. One-off jobs, the lasting workshop and hires with an end day share one
 * manager, whose active services are saved and taken up again after a restart. Some tests press
 * the buttons through the robot to check prices and refusals, while others start or end a hire
 * directly to save the walk. Several kill the game right after a purchase, so that payment and
 * effect have to be on disk together.
 */
#include <nlohmann/json.hpp>

#include "game/checkout/checkout.h"
#include "game/clients/client_manager.h"
#include "game/clients/store_client.h"
#include "game/computer/shop_screen.h"
#include "game/core/game_manager.h"
#include "game/core/game_time_manager.h"
#include "game/hud/main_ui_manager.h"
#include "game/services/store_service_view.h"
#include "game/services/store_services_manager.h"
#include "game/services/store_services_view.h"
#include "game/services/worker_npc.h"
#include "game/services/worker_service.h"
#include "game/workshop/workshop_manager.h"
#include "playtest/prepared_save.h"
#include "playtest/scenarios.h"
#include "playtest/service_skills.h"
#include "playtest/serving.h"
#include "playtest/shoppers.h"
#include "playtest/shopping.h"
#include "support/goods_test.h"

namespace tallowin {
namespace {

TEST(WorkerPrice, EachDayAfterTheFirstCostsOneLess) {
    WorkerService hire;
    hire.Price = 5;
    // The discount is one less than the number of days, which are held between 1 and 7. Two days
    // at 5 cost 10 - 1 = 9 and seven cost 35 - 6 = 29, while -1 counts as one day and 8 as seven.
    const struct { int days, price, discount; } cases[] = {{-1, 5, 0}, {1, 5, 0}, {2, 9, 1}, {7, 29, 6}, {8, 29, 6}};
    for (const auto& [days, price, discount] : cases) {
        // No case expects -1, so a discount that was never written would show.
        int given = -1;
        EXPECT_EQ(hire.GetPrice(days, given), price) << days;
        EXPECT_EQ(given, discount) << days;
    }
}

TEST_F(NewGameTest, TheStaffScenarioPlaysThrough) {
    Json report;
    PlayStaff(session, report);
    EXPECT_EQ(report["boxes_cleared"], 4);
    EXPECT_EQ(report["units_warehoused"], 17);
    EXPECT_GE(report["cashier_sales"], 4);
}

class ServicesTest : public GoodsTest {
protected:
    static StoreServicesManager& Manager() { return StoreServicesManager::Instance(); }
    static DataSaver& Saver() { return DataSaver::Instance(); }
    static bool IsActive(std::string_view id) { return Manager().IsServiceActive(FindService(id)); }

    // Without the walk to the computer.
    static void StartHire() { Manager().RunService(FindService("cashier"), RunWorkerServiceContext{1}); }
    // A hire from StartHire lasts one day, so moving the day on by one ends it. The extra tick
    // lets the manager notice at once instead of on the next frame.
    static void EndHire() {
        ++GameTimeManager::Instance().CurrentDayNumber;
        Manager().FrameTick();
    }
};

TEST_F(ServicesTest, NothingIsSoldThatIsLockedTooDearOrHasNothingToDo) {
    // With this much money the first two refusals cannot be due to the price: there are no empty
    // boxes to remove, and the workshop needs a higher store level.
    Saver().IncreaseDollars(2000);
    float dollars = Saver().GetDollars();
    OpenServicesTab(robot);
    PressBuyService(robot, "remove_empty_boxes");
    PressBuyService(robot, "workshop");
    EXPECT_EQ(Saver().GetDollars(), dollars);

    FindService("workshop").RequiredStoreLevel = 0;
    // The level no longer stands in the way, and the price is at most one dollar above the
    // balance, so money is the one thing left to refuse the purchase.
    FindService("workshop").Price = static_cast<int>(dollars) + 1;
    PressBuyService(robot, "workshop");
    EXPECT_EQ(Saver().GetDollars(), dollars);
    EXPECT_FALSE(IsActive("workshop"));
}

// Top to bottom, as the tab shows them.
std::vector<std::string> ServicesInTab() {
    std::vector<std::string> ids;
    // The order is read from the scene objects in the list, so it is the order on the screen and
    // not that of the service data.
    const SceneObject& list = *GameManager::Instance().mainUIManager->ShopScreen->ServicesView->_content;
    for (const SceneObject* entry : list.Children())
        ids.push_back(entry->Get<StoreServiceView>().GetStoreService()->ServiceID);
    return ids;
}

TEST_F(ServicesTest, RunningServicesSinkToTheEndOfTheTabEachTimeItOpens) {
    StartHire();
    OpenServicesTab(robot);
    const std::vector<std::string> hired{"remove_empty_boxes", "move_boxes", "workshop", "cashier"};
    EXPECT_EQ(ServicesInTab(), hired);

    // The list is sorted when the tab opens, so it has to be closed and opened again to show the
    // cashier back in its usual place.
    EndHire();
    LeaveServicesTab(robot);
    OpenServicesTab(robot);
    const std::vector<std::string> byOrder{"remove_empty_boxes", "move_boxes", "cashier", "workshop"};
    EXPECT_EQ(ServicesInTab(), byOrder);
}

TEST_F(ServicesTest, ACrashWhileBoxesShrinkLeavesTheirGoodsInTheWarehouseOnce) {
    RestartReadyForServices(robot);
    const float dollars = Saver().GetDollars();
    OpenServicesTab(robot);
    PressBuyService(robot, "move_boxes");
    // The game dies while the boxes are still shrinking. Price, removed boxes and stored goods
    // must already be saved, or the goods would be lost or turn up both boxed and in the
    // warehouse.
    KillAndRestart();

    EXPECT_EQ(Saver().GetDollars(), dollars - static_cast<float>(FindService("move_boxes").Price));
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxed(Product(kOats)), 0);
    ASSERT_EQ(Saver().GetWarehouseProducts().size(), 1u);
    EXPECT_EQ(Saver().GetWarehouseProducts()[0].ProductCount, 17);
}

TEST_F(ServicesTest, TheWorkshopStaysOpenAfterACrashInItsRevealAndForGood) {
    RestartReadyForServices(robot);
    OpenServicesTab(robot);
    PressBuyService(robot, "workshop");
    EXPECT_TRUE(WorkshopManager::Instance().WorkshopCamera->IsActiveSelf());
    // The reveal blocks the close button, so the kill below comes in the middle of it.
    EXPECT_FALSE(Robot::CanPress("shop_close"));
    KillAndRestart();

    // A hire would long have ended after 30 days, but the workshop has no end.
    GameTimeManager::Instance().CurrentDayNumber += 30;
    session.Step();
    EXPECT_TRUE(WorkshopManager::Instance().IsWorkshopActive());
    EXPECT_TRUE(ClientManager::Instance().IsJobClientsSpawningEnabled);
}

TEST_F(ServicesTest, GemsAreTakenOnlyForAHireThatStarts) {
    RestartReadyForServices(robot);
    const int gems = Saver().GetPremium();
    int purchases = 0;
    // Counts purchases made through the shop. A hire started directly by StartHire takes no gems
    // and is not counted.
    StoreServicesManager::OnServiceBuy.Subscribe(Manager(), [&](const StoreService&) { ++purchases; });
    OpenServicesTab(robot);
    PressBuyService(robot, "cashier");
    // A week costs more than a new player has.
    for (int tap = 0; tap < 8; ++tap) ClickButton(robot, "worker_days_plus");
    ClickButton(robot, "worker_hire_confirm");
    EXPECT_FALSE(IsActive("cashier"));

    // Eight taps stopped at seven days, so five back leave two. The cashier is then hired behind
    // the open window, which makes the confirm button come too late: it must neither take gems nor
    // report a purchase.
    for (int tap = 0; tap < 5; ++tap) ClickButton(robot, "worker_days_minus");
    StartHire();
    ClickButton(robot, "worker_hire_confirm");
    EXPECT_EQ(Saver().GetPremium(), gems);
    EXPECT_EQ(purchases, 0);

    // The running hire has to end first, or the new one would be refused as well.
    EndHire();
    PressBuyService(robot, "cashier");
    ClickButton(robot, "worker_days_plus");
    ClickButton(robot, "worker_hire_confirm");
    EXPECT_EQ(purchases, 1);
    KillAndRestart();
    // Two days cost twice the price less the discount of 1. The gems and the record are read after
    // a kill, so both were saved with the purchase.
    EXPECT_EQ(Saver().GetPremium(), gems - (2 * FindService("cashier").Price - 1));
    const ActiveStoreServiceDatabox& record = Manager().ActiveStoreServices().at(0);
    EXPECT_EQ(record.End.Day, record.Start.Day + 2);
    WaitForCashierAtTill(robot);
}

TEST_F(ServicesTest, SavedServicesThatCannotRunAreDropped) {
    // An unknown service and a saved one-off job; a second record of a hire is only warned of.
    expectedErrors = 2;
    const GameTimeSpan later{9, 0};
    // Saves the given records, starts the game on them and returns how many services it kept.
    const auto restartWith = [&](const std::vector<ActiveStoreServiceDatabox>& records) {
        Saver().SaveActiveStoreServices(records, /*force=*/true);
        Restart();
        return Saver().LoadActiveStoreServices().size();
    };
    // None of these can go on: the first id is unknown, the second is a one-off job, and the
    // cashier's time has already run out.
    EXPECT_EQ(restartWith({{"gone", {}, later}, {"move_boxes", {}, later}, {"cashier", {}, {0, 1}}}), 0u);
    EXPECT_EQ(FindWorker(), nullptr);
    EXPECT_EQ(restartWith({{"cashier", {}, later}, {"cashier", {}, later}}), 1u);
}

TEST_F(ServicesTest, TheCashierWaitsForThePlayerToLeaveTheTill) {
    TakeCheckout(robot);
    StartHire();
    // Long enough for the cashier to arrive, so an empty worker's place shows that the player is
    // being waited for.
    session.Wait(45);
    EXPECT_TRUE(TheCheckout().PlayerInCheckout());
    EXPECT_FALSE(TheCheckout().IsOccupiedByWorker());
    LeaveCheckout(robot);
    WaitForCashierAtTill(robot);
    session.Wait(2);
    // Height is left out, since only the place on the floor matters.
    const Vec3 offSpot = FindWorker()->Object().Position() - TheCheckout().WorkerPosition->Position();
    EXPECT_LT(glm::length(Flat(offSpot)), 0.3f);
}

// The quick first sale reaches for the goods before they have landed on the belt.
TEST_F(ServicesTest, ASingleProductIsPaidForEvenWhenTheHireEndsInTheMiddleOfItsSale) {
    PreparedSave save;
    // With one piece in the cupboard the sale consists of a single scan, and the market price
    // keeps the shopper willing to buy it.
    save.cupboards.front().Products = {{kOats, /*count=*/1, /*shelf=*/0}};
    save.prices[kOats] = Product(kOats).marketPrice;
    StartFrom(session, save);
    GetIntoGame(robot);
    StartHire();
    WaitForCashierAtTill(robot);
    Environment::Instance().SetTallowinOpen(true);
    WaitForShopperAtCounter(robot);
    session.Wait(0.2);
    // The hire ends after the shopper has reached the counter but before the sale is booked. The
    // cashier must finish it first, then go home and leave the till free for the player.
    EndHire();
    EXPECT_EQ(WatchCashiersSale(robot), 1);
    session.Wait(0.1);
    EXPECT_EQ(FindWorker()->State, WorkerState::GoingHome);
    EXPECT_TRUE(TheCheckout().CanInteract);
}

// Seconds from each of the cashier's scans to the next, and from the last one to the booking, over the next sale.
std::vector<double> PaceOfNextSale(Robot& robot) {
    // The belt is looked at on each poll. Fewer goods than last time means a scan, and a change of
    // client means the booking. Scans at 10 and 12 seconds and a booking at 14 give the gaps 2 and
    // 2, so a sale has as many gaps as scans.
    Session& session = robot.GetSession();
    const Checkout& checkout = TheCheckout();
    const Ref<StoreClient> shopper = WaitForShopperAtCounter(robot);
    std::vector<double> scannedAt;
    std::size_t onBelt = checkout.CheckoutedProducts.size();
    const auto isBooked = [&] {
        const bool booked = checkout.CurrentClient != shopper;
        if (booked || checkout.CheckoutedProducts.size() < onBelt) scannedAt.push_back(session.Elapsed());
        // Updated on each poll, because goods still landing make the count grow, and only a drop
        // from the latest count is a scan.
        onBelt = checkout.CheckoutedProducts.size();
        return booked;
    };
    session.WaitUntil("the cashier to finish a sale", isBooked, /*timeout=*/30);
    std::vector<double> pace;
    for (std::size_t i = 1; i < scannedAt.size(); ++i) pace.push_back(scannedAt[i] - scannedAt[i - 1]);
    return pace;
}

TEST_F(ServicesTest, TheCashiersFirstSaleIsQuickAndEveryLaterStepTakesTwoSeconds) {
    RestartReadyForServices(robot);
    StartHire();
    WaitForCashierAtTill(robot);
    for (const double seconds : PaceOfNextSale(robot)) EXPECT_NEAR(seconds, 0.1, 0.05);
    const std::vector<double> later = PaceOfNextSale(robot);
    // An empty list would let the loop below pass without checking a single step.
    EXPECT_FALSE(later.empty());
    for (const double seconds : later) EXPECT_NEAR(seconds, 2, 0.05);
}

TEST_F(ServicesTest, ACashierHiredAtNightComesInTheMorning) {
    GameTimeManager& clock = GameTimeManager::Instance();
    // The clock is put at the very end of the day, so the hire is made when no cashier may come
    // in.
    clock.CurrentTime = GameTimeSpan::kSecondsPerDay;
    session.Step();
    StartHire();
    EXPECT_EQ(FindWorker(), nullptr);
    // The one-day hire must still hold on the next morning, and the cashier must then walk in
    // without being hired again.
    clock.HandleNextDay();
    WaitForCashierAtTill(robot);
}

}  // namespace
}  // namespace tallowin
