/*
 * Follows shoppers from their arrival to their exit and checks what they pay, what they say and
 * when they give up. Most tests call OnlyShopper(), which restarts into an open shop and stops
 * further arrivals, and then put an obstacle, a price or a payment in the way. Sales are mostly
 * driven straight through the checkout instead of by taps, so the shopper's side is what is
 * tested. The client limit is shared state that tests raise and lower to decide who comes. The
 * last tests deal with the neighbour, who pays by hand, talks and finally shops.
 */
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/virtual_camera.h"
#include "game/catalogue/product_data.h"
#include "game/checkout/checkout.h"
#include "game/checkout/payment_object.h"
#include "game/clients/client_manager.h"
#include "game/clients/client_spawner.h"
#include "game/clients/mobile_payer.h"
#include "game/clients/player_sight.h"
#include "game/clients/store_client.h"
#include "game/clients/talkable_client.h"
#include "game/clients/waiting_client.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/game_time_manager.h"
#include "game/core/helpers/info_3d_object.h"
#include "game/hud/main_ui_manager.h"
#include "game/hud/message_screen.h"
#include "game/save/data_saver.h"
#include "game/store/cupboard.h"
#include "game/store/shelves_list.h"
#include "game/store/shop_product.h"
#include "game/store/store.h"
#include "playtest/passing_time.h"
#include "playtest/shoppers.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

using testing::ElementsAre;

TEST(WantedProductsTest, GrowWithTheRangeOfGoodsUpToTheCap) {
    // The results fit a limit of 4 for two kinds: the draw times the limit, rounded down, but at
    // least 1. So 0.49 gives 1.96 and thus 1, 0.5 gives 2, and only a draw of exactly 1 reaches 4.
    // Thirty kinds meet the cap of 10, where 0.99 gives 9.
    const std::tuple<float, int, int> cases[] = {{0, 2, 1}, {0.49f, 2, 1}, {0.5f, 2, 2},  {0.99f, 2, 3},
                                                 {1, 2, 4}, {1, 0, 2},     {0.99f, 30, 9}};
    for (const auto& [draw, kinds, wanted] : cases) {
        EXPECT_EQ(WantedProducts(draw, WantedProductsLimit(kinds, 10)), wanted) << draw << " with " << kinds;
    }
}

class ShopperTest : public GameTest {
protected:
    static ClientManager& Clients() { return ClientManager::Instance(); }
    static Store& TheStore() { return *Environment::Instance().store; }
    static Checkout& Counter() { return *TheStore().GetCheckouts().front(); }

    static bool HintSays(std::string_view key) {
        const MessageScreen& line = *GameManager::Instance().mainUIManager->BottomMessageScreen;
        return line.InteractionHint->IsActive() && line.ActionName->GetText() == GameManager::GetLocalizedHint(key);
    }

    StoreClient& OnlyShopper(float priceFactor = 1) {
        RestartInOpenShop(robot, priceFactor);
        StoreClient& shopper = WaitForAnyShopper(robot);
        // Set once the first shopper is there, as a limit of zero from the start would keep that
        // one out too. Tests that need more shoppers raise it again.
        Clients().maxClients = 0;
        return shopper;
    }

    void ScanAll() {
        session.WaitUntil("an empty belt", [] {
            // Tries one product per poll, from the back. If it is not scanned this time, the next
            // poll tries again.
            if (!Counter().CheckoutedProducts.empty()) Counter().CheckoutedProducts.back()->TryForceScanProduct();
            return Counter().CheckoutedProducts.empty();
        });
    }

    // As a cashier would, whoever comes.
    void ServeUntil(std::string_view awaited, const std::function<bool()>& condition, double timeout) {
        // Serves before it asks for the condition, and asks on every poll, so the condition can
        // also be used to watch what goes on.
        const auto serve = [&] {
            if (!Counter().CheckoutedProducts.empty()) {
                ScanAll();
                Counter().AutoProceedWithPayment();
            }
            return condition();
        };
        session.WaitUntil(awaited, serve, timeout);
    }

    // What the client says, one bubble after the other, until sent out.
    std::vector<std::string> ListenUntilSentOut(StoreClient& client) {
        std::vector<std::string> said;
        const auto listen = [&] {
            const auto bubbles = client.InfoPos->FindAllInChildren<Info3dObject>();
            EXPECT_LE(bubbles.size(), 1);
            // Polling sees the same bubble many times, so a text is noted only when it differs
            // from the last one. The same words said twice in a row count once.
            if (!bubbles.empty() && (said.empty() || said.back() != bubbles[0]->label->GetText())) {
                said.push_back(bubbles[0]->label->GetText());
            }
            // Asked after the bubble is noted, so a farewell that is up at the moment of being
            // sent out is still recorded.
            return client.CurrentDestination() == ClientDestionation::Exit;
        };
        session.WaitUntil("the client to be sent out", listen, 120);
        return said;
    }

    static SceneObject& Obstruct(Vec3 centre, Vec3 size) {
        return Scene::Spawn([&]() -> SceneObject& {
            SceneObject& object = Scene::Get().Add("obstruction");
            object.SetPosition(centre);
            // The obstacle blocks walking, so a shopper has to find a way round it or give up.
            object.Add<NavMeshObstacle>().size = size;
            return object;
        });
    }

    static void ShutIn(const StoreClient& client) {
        for (const Vec3& side : {kRight, -kRight, kForward, -kForward}) {
            // Makes each wall 1.4 - 1.3 = 0.1 thick in the direction of its side and 1.4 long in
            // the other two. Standing 0.7 from the client, the four leave about 1.3 of free room
            // between them. The pen stays where the client was when it was built.
            const Vec3 size = Vec3(1.4f) - glm::abs(side) * 1.3f;
            Obstruct(client.Object().Position() + side * 0.7f + kUp, size);
        }
    }
};

TEST_F(ShopperTest, PaysThePriceAtWhichTheGoodsWereTakenThenWalksOff) {
    const Ref<StoreClient> shopper = OnlyShopper();
    WaitForShopperAtCounter(robot);
    float due = 0;
    for (const ProductData* kind : shopper->ProductsData()) due += kind->marketPrice;
    // The goods are already taken, so this new price must not touch the sum noted above.
    for (const ProductData* kind : shopper->ProductsData()) kind->SetMyStorePrice(0.5f);
    const float dollars = DataSaver::Instance().GetDollars();

    ScanAll();
    const Ref<PaymentObject> cash = shopper->OfferedPayment();
    ASSERT_TRUE(cash);
    EXPECT_EQ(cash->PaymentType, CheckoutType::Cash);
    EXPECT_TRUE(HintSays("HINT_TAP_MONEY"));
    shopper->StartPayment();
    // Starting the payment again must keep the money already held out and not bring a second
    // piece.
    EXPECT_EQ(shopper->OfferedPayment(), cash.Get());

    Counter().AutoProceedWithPayment();
    EXPECT_NEAR(DataSaver::Instance().GetDollars(), dollars + due, 0.005f);
    EXPECT_FALSE(Clients().HasShopingClients());
    session.Wait(1);
    // The reference turns empty when its object is destroyed, which is how the test sees the cash,
    // and later the shopper, disappear.
    EXPECT_FALSE(cash);
    session.WaitUntil(
        "the shopper to be gone", [&] { return !shopper; }, 45);

    // Lets one more shopper in, since the limit has been zero since the first came.
    Clients().maxClients = 1;
    StoreClient& second = WaitForShopperAtCounter(robot);
    ScanAll();
    EXPECT_EQ(second.OfferedPayment()->PaymentType, CheckoutType::Card);
    EXPECT_TRUE(HintSays("HINT_TAP_CARD"));
}

TEST_F(ShopperTest, ADayBringsItsShoppersUnseenAndEndsOnlyWhenTheLastIsServed) {
    Clients().OnClientFinished.Subscribe(Clients(), [](StoreClient&) { ADD_FAILURE() << "the store is shut"; });
    session.Wait(5);
    EXPECT_FALSE(Clients().HasShopingClients());
    EXPECT_EQ(Clients().CitizenSpawner->CitizensParent->Children().size(), 1) << "passers-by come all the same";

    StoreClient& first = OnlyShopper();
    // Opens the door again that OnlyShopper() had closed to others.
    Clients().maxClients = 4;
    // The pace that the day below is counted for, whatever pace the store is tuned to.
    Clients().clientTimer.baseSpawnTime = 20;
    Clients().clientTimer.randomSpawnTime = 12;
    session.WaitUntil(
        "the first shopper at the door", [&] { return first.Object().Position().z > 0; }, 20);

    const auto isNight = [] { return GameTimeManager::Instance().CurrentDayState == DayStateType::Night; };
    Ref<StoreClient> newest = Clients().ShoppingClients().back();
    const auto watchArrivals = [&] {
        const auto& shoppers = Clients().ShoppingClients();
        // A higher serial than the last one seen marks a new arrival, so a shopper already looked
        // at is not checked again at a later place along the walk.
        if (!shoppers.empty() && (!newest || shoppers.back()->Serial() > newest->Serial())) {
            newest = shoppers.back();
            const Vec3 start = newest->Object().Position();
            // Coming into being within the player's view is allowed only more than 35 away to the
            // side.
            EXPECT_TRUE(!IsInPlayersSight(start) || std::abs(start.x) > 35) << "appeared in plain view";
        }
        // The time of day is in seconds, so this is eight in the evening.
        return GameTimeManager::Instance().CurrentTime > 20 * 3600;
    };
    ServeUntil("the evening", watchArrivals, 420);
    session.WaitUntil("nightfall", isNight, 60);
    session.Wait(1);
    // Night has fallen with someone still in the shop, and as long as that is so the day cannot be
    // ended.
    ASSERT_TRUE(Clients().HasShopingClients());
    EXPECT_FALSE(Robot::CanPress("end_day"));

    ServeUntil(
        "an empty store", [] { return Clients().ShoppingClients().empty(); }, 90);
    // These bounds belong to the spawn times set above and have to change with them.
    EXPECT_THAT(DataSaver::Instance().GetCheckouts(), testing::AllOf(testing::Ge(12), testing::Le(18)));
    // A long wait after the last sale shows that the night brings nobody new.
    session.Wait(40);
    EXPECT_FALSE(Clients().HasShopingClients());
    EndTheDay(robot);
}

TEST_F(ShopperTest, LeavesEmptyHandedAtTwiceTheMarketPrice) {
    StoreClient& shopper = OnlyShopper(/*priceFactor=*/2);
    // One complaint and then the exit. Either of two kinds of goods may be the one asked for,
    // hence the choice in the pattern.
    EXPECT_THAT(ListenUntilSentOut(shopper),
                ElementsAre(testing::MatchesRegex("<color=red>(Oat|Straw).* is too expensive </color> here")));
    EXPECT_TRUE(shopper.BoughtProducts().empty());
}

TEST_F(ShopperTest, GivesUpOnABlockedCheckoutAfterTenTriesAndKeepsTheGoods) {
    StoreClient& shopper = OnlyShopper();
    // Covers the spot where a shopper stands to pay. Raised by one and two high, the obstacle
    // reaches from the floor up.
    Obstruct(Counter().GetCheckoutPosition().Position() + kUp, {1, 2, 1});

    const std::vector<std::string> said = ListenUntilSentOut(shopper);
    // Ten complaints and the goodbye. Since repeats in a row are noted once, this also shows that
    // neighbouring complaints differ.
    ASSERT_EQ(said.size(), 11);
    EXPECT_EQ(said[0], "<color=red>I can't get to the checkout!</color>");
    EXPECT_EQ(said[9], "<color=red>Is there no room in the queue?</color>");
    EXPECT_EQ(said[10], "<color=red>I can't wait any longer. Goodbye!</color>");

    const Ref<ShopProduct> taken = shopper.BoughtProducts().at(0);
    // The reference empties when the product is destroyed, so the goods vanish from the game along
    // with the shopper who took them.
    session.WaitUntil(
        "the goods to go with the shopper", [&] { return !taken; }, 45);
}

TEST_F(ShopperTest, OneWhoIsShutInOnTheWayToTheCounterGivesUpTheirPlace) {
    StoreClient& shopper = OnlyShopper();
    // From the moment a checkout is assigned the shopper counts on a place there, and giving up
    // has to free it again.
    WaitForShopper(robot, "a walk to the counter", [](StoreClient& each) { return static_cast<bool>(each.checkout); });
    ShutIn(shopper);

    ListenUntilSentOut(shopper);
    EXPECT_EQ(Counter().GetQueueLength(), 0);
    EXPECT_FALSE(Counter().CurrentClient) << "the sale must not start from across the room";
}

TEST_F(ShopperTest, OneWhoCannotMoveUpLeavesTheQueueWithoutRestartingTheSaleInFront) {
    RestartInOpenShop(robot);
    Clients().maxClients = 3;
    StoreClient& served = WaitForShopperAtCounter(robot);
    StoreClient& third = WaitForShopper(robot, "a queue of three", [&](StoreClient& each) {
        // The third must have arrived at the third place, index 2, and not just have been given
        // it.
        return Counter().GetQueueLength() == 3 && each.Object().Position().z > 0 &&
               glm::distance(each.Object().Position(), Counter().queuePositions[2]->Position()) < 0.2f;
    });
    session.Wait(3);
    // A copy, because the checkout's own list shrinks with the scan while the old count is needed
    // for comparison.
    const auto belt = Counter().CheckoutedProducts;
    Counter().RemoveFromQueue(third);
    Clients().LeaveShop(third);
    // Nobody may take the free place, or the queue would not empty at the end.
    Clients().maxClients = 0;
    belt.back()->TryForceScanProduct();
    session.Wait(3);
    EXPECT_EQ(Counter().CurrentClient.Get(), &served);
    // Exactly one product fewer: the departure from the back of the queue must not lay the first
    // shopper's goods out again.
    EXPECT_EQ(Counter().CheckoutedProducts.size(), belt.size() - 1);

    // With the paying spot blocked, the next in line cannot move up after this sale and has to
    // leave, so the queue and the store still empty.
    Obstruct(Counter().GetCheckoutPosition().Position() + kUp, {0.6f, 2, 0.6f});
    ScanAll();
    Counter().AutoProceedWithPayment();
    session.WaitUntil(
        "an empty store", [] { return Clients().ShoppingClients().empty(); }, 30);
    EXPECT_EQ(Counter().GetQueueLength(), 0);
}

// Books when it owes and counts how often it was asked. The returned value tells the client
// whether this role has dealt with the payment.
struct OwingRole : Component, IMobilePayer {
    bool TryBookMobilePayment(const std::function<void()>& onBooked) override {
        if (owes) onBooked();
        ++asked;
        return owes;
    }

    bool owes = false;
    int asked = 0;
};

TEST_F(ShopperTest, CashFromHandToHandIsBookedByTheFirstRoleThatOwesIt) {
    auto& client = Robot::Place("neighbour").Get<StoreClient>();
    const std::array roles{&client.Object().Add<OwingRole>(), &client.Object().Add<OwingRole>(),
                           &client.Object().Add<OwingRole>()};
    // The first role declines, the second books, and the third, though it owes as well, must not
    // even be asked.
    roles[1]->owes = roles[2]->owes = true;
    int booked = 0;

    robot.WalkTo(client.Object().ToWorld(kForward * 1.6f));
    client.StartMobilePayment(true, [&] { ++booked; });
    session.Wait(1.5);
    // The tap is aimed at a point in the world, so the middle of the cash's collider is looked up
    // once the client has had time to hold it out.
    const Vec3 cash = client.OfferedPayment()->Object().FindInChildren<Collider>()->WorldBounds().Centre();
    robot.LookAt(cash);
    robot.Tap(cash);
    session.Wait(1);
    EXPECT_EQ(booked, 1);
    EXPECT_EQ(roles[2]->asked, 0);
}

TEST_F(ShopperTest, TheNeighbourTalksOnceWhenAllowedAndShopsOnceThereAreGoods) {
    SceneObject& neighbour = Robot::Place("neighbour");
    auto& talkable = neighbour.Get<TalkableClient>();
    int dialogs = 0;
    talkable.DialogFinished.Subscribe(talkable, [&] { ++dialogs; });
    const Vec3 chest = neighbour.Position() + kUp * 1.2f;
    const auto tapHim = [&] {
        robot.LookAt(chest);
        robot.Tap(chest);
        session.Wait(1);
    };

    // The tutorial's first step lets him talk.
    talkable.SetCanInteract(false);
    robot.WalkTo(neighbour.ToWorld({1, 0, 1.5f}));
    // Tapping while he may not be talked to must open nothing.
    tapHim();
    EXPECT_FALSE(talkable.IsDialogActive());
    talkable.SetCanInteract(true);
    tapHim();
    // An open dialog shows by its own camera being the live one.
    EXPECT_EQ(&CameraRig::Get().Live()->Object(), talkable.dialogCamera.Get());
    robot.Press("dialog_option");
    session.Wait(1);
    // The dialog is over by now, and another tap must neither open it again nor count a second
    // one.
    tapHim();
    EXPECT_FALSE(talkable.IsDialogActive());
    EXPECT_EQ(dialogs, 1);

    auto& waiting = neighbour.Get<WaitingClient>();
    waiting.startWaitOnStart = true;
    // Called by hand so that the waiting begins now, with the setting just made.
    waiting.OnFirstFrame();
    // Keeps ordinary shoppers out, so whoever reaches the counter can only be the neighbour.
    Clients().maxClients = 0;
    TheStore().SetOpen(true);
    session.Wait(3);
    EXPECT_FALSE(Clients().HasShopingClients());
    // The shop was open with nothing for him to buy, so it is these goods that set him shopping.
    TheStore().Cupboards().front()->AddProducts(/*productId=*/0, /*count=*/5, /*shelfIndex=*/0);
    EXPECT_EQ(&WaitForShopperAtCounter(robot).Object(), &neighbour);
}

}  // namespace
}  // namespace tallowin
