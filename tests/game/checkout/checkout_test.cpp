/*
 * Plays whole sales through the robot and checks what the player is told, what is booked and how
 * goods lie on the belt. The checkout fixture restarts into an open shop, notes the dollars and
 * takes the counter, so its tests begin with the player at the checkout. From there a sale runs in
 * a fixed order: goods are scanned, payment is taken, change is counted out or an amount typed,
 * and the payment is confirmed. Results are read back from the DataSaver singleton and from the
 * screens. The belt tests do without shoppers and put products on the counter directly.
 */
#include "game/checkout/checkout.h"

#include <nlohmann/json.hpp>

#include "engine/text/world_label.h"
#include "game/catalogue/product_data.h"
#include "game/catalogue/product_manager.h"
#include "game/checkout/change_labels.h"
#include "game/checkout/give_change_screen.h"
#include "game/checkout/payment_object.h"
#include "game/checkout/terminal_screen.h"
#include "game/clients/store_client.h"
#include "game/core/game_manager.h"
#include "game/core/game_time_manager.h"
#include "game/hud/main_ui_manager.h"
#include "game/hud/message_screen.h"
#include "game/interaction/interaction_system.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/save/data_saver.h"
#include "game/store/shop_product.h"
#include "game/tutorial/tutorial_manager.h"
#include "playtest/interaction_skills.h"
#include "playtest/scenarios.h"
#include "playtest/serving.h"
#include "playtest/shoppers.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

// A new game's first shopper pays in cash, and its second by card.
class CheckoutTest : public GameTest {
protected:
    CheckoutTest() {
        RestartInOpenShop(robot);
        // Read after the restart, so that Takings() measures from the balance of the game the test
        // plays in.
        startDollars = DataSaver::Instance().GetDollars();
        TakeCheckout(robot);
    }

    static MainUIManager& Screens() { return *GameManager::Instance().mainUIManager; }
    static int Sales() { return DataSaver::Instance().GetCheckouts(); }
    float Takings() const { return DataSaver::Instance().GetDollars() - startDollars; }
    // The label must be active as well as hold the text, so words left behind in a hidden hint do
    // not count as said.
    static bool Says(std::string_view key) {
        const MessageScreen& line = *Screens().BottomMessageScreen;
        return line.InteractionHint->IsActive() && line.ActionName->GetText() == GameManager::GetLocalizedHint(key);
    }

    // Baseline for Takings(). A test that takes dollars away by itself has to move this too, or
    // the loss shows up as negative takings.
    float startDollars = 0;
};

TEST_F(CheckoutTest, EverySaleEarnsThePricesOfItsGoodsOnAnyShapeOfScreen) {
    // Runs on over all four rounds, as Takings() does, so each round compares totals since the
    // start and not single sales.
    float prices = 0;
    for (const IVec2& size : {IVec2(1280, 720), IVec2(960, 720), IVec2(1680, 720), IVec2(960, 720)}) {
        session.Resize(size);
        // Added up while the shopper still stands at the counter, before the sale is carried out.
        for (const auto& product : WaitForShopperAtCounter(robot).BoughtProducts())
            prices += product->GetCurrentPrice();
        ServeShopper(robot);
        EXPECT_NEAR(Takings(), prices, 0.005);
    }
    EXPECT_EQ(Sales(), 4);

    LeaveCheckout(robot);
    robot.WalkTo("door");
}

TEST_F(CheckoutTest, TheFirstFiveSalesAreTalkedThroughAndLaterOnesAreNot) {
    // Polls for a hint with a timeout of 5, because a hint may appear some time after the step
    // that causes it.
    const auto hears = [&](const char* key) {
        session.WaitUntil(
            key, [&] { return Says(key); }, 5);
    };
    // Goes through one sale step by step, since the hints between the steps have to be seen. The
    // caller names the hints it expects while TakePayment() tells the real type, so a shopper who
    // pays the other way fails on the hints.
    const auto payWithHints = [&](const char* offer, const char* screen) {
        WaitForShopperAtCounter(robot);
        hears("HINT_TAP_PRODUCT");
        ScanAll(robot);
        hears(offer);
        const CheckoutType type = TakePayment(robot);
        hears(screen);
        if (type == CheckoutType::Cash) {
            CountOutChange(robot, TheCheckout().RequiredChange());
        } else {
            TypeAmount(robot, fmt::format("{:.2f}", TheCheckout().AmountDue()));
        }
        ConfirmPayment(robot, type);
    };
    payWithHints("HINT_TAP_MONEY", "HINT_GIVE_CHANGE");
    // Two sales are done after this one, and three more bring the count to five. The sixth shopper
    // is then the first who must be served in silence.
    payWithHints("HINT_TAP_CARD", "HINT_ENTER_PAYMENT");
    while (Sales() < 5) ServeShopper(robot);

    WaitForShopperAtCounter(robot);
    // The absence of a hint cannot be waited for, so a fixed pause gives a late one the time to
    // show up.
    session.Wait(2);
    EXPECT_FALSE(Says("HINT_TAP_PRODUCT"));
    ScanAll(robot);
    session.Wait(2);
    EXPECT_FALSE(Says("HINT_TAP_MONEY") || Says("HINT_TAP_CARD"));
}

TEST_F(CheckoutTest, WrongChangeIsRefusedAndGenerosityComesOutOfTheSale) {
    // A shopper may hand over the exact amount; a restart brings another first shopper.
    for (;;) {
        ScanAll(robot);
        // Once the goods are scanned the player cannot walk away from the sale. The end of the
        // test sees the action offered again after the booking.
        EXPECT_FALSE(IsActionOffered(ActionType::LEAVE));
        ASSERT_EQ(TakePayment(robot), CheckoutType::Cash);
        // The steps below give one cent less than the change required, which needs a shopper who
        // is owed some.
        if (TheCheckout().RequiredChange() > 0) break;
        Restart();
        TakeCheckout(robot);
    }
    // Taken after the loop, so that it belongs to the game in which the last restart ended.
    Checkout& checkout = TheCheckout();
    const float due = checkout.AmountDue();
    const float change = checkout.RequiredChange();

    CountOutChange(robot, change - 0.01f);
    ConfirmPayment(robot, CheckoutType::Cash);
    EXPECT_TRUE(Says("HINT_NOT_ENOUGH"));
    EXPECT_EQ(checkout.CashPaymentView->Giving->GetColor(), checkout.CashPaymentView->wrongColor);
    // The refusal leaves the counted money where it is, so a single cent more completes the amount
    // and clears the complaint.
    CountOutChange(robot, 0.01f);
    EXPECT_FALSE(Says("HINT_NOT_ENOUGH"));
    EXPECT_EQ(checkout.CashPaymentView->Giving->GetColor(), checkout.CashPaymentView->okColor);

    robot.Press("change_reset");
    session.Wait(1);
    EXPECT_TRUE(checkout.changePoint->Children().empty());
    // Counting stops at 100, so of the 150 asked for the screen shows 100.00.
    CountOutChange(robot, 150);
    EXPECT_TRUE(Says("HINT_CANNOT_MORE"));
    EXPECT_EQ(Screens().GiveChangeScreen->figures->Giving->GetText(), "100.00");

    // A cash sale brings in the amount due plus the required change, less what is given. With 100
    // given back to a shopper who paid less than that, the rest would have to come from the
    // player's own dollars, and these are now zero. The baseline moves along to keep Takings() at
    // zero.
    GameManager::Instance().DecreaseDollars(startDollars);
    startDollars = 0;
    ConfirmPayment(robot, CheckoutType::Cash);
    EXPECT_TRUE(Says("HINT_CHANGE_TOO_MUCH"));
    EXPECT_EQ(Sales(), 0);

    robot.Press("change_reset");
    session.Wait(1);
    // Too much change is accepted as long as the sale still brings something in, even with no
    // dollars at hand. With 7.30 due and 2.70 required, giving 2.95 leaves takings of 7.05.
    CountOutChange(robot, change + 0.25f);
    ConfirmPayment(robot, CheckoutType::Cash);
    EXPECT_NEAR(Takings(), due - 0.25f, 0.005);
    EXPECT_TRUE(IsActionOffered(ActionType::LEAVE));
}

TEST_F(CheckoutTest, TheTerminalTakesSevenCharactersAndOnlyTheAmountDue) {
    Checkout& checkout = TheCheckout();
    // The first shopper pays in cash and has to be served before one with a card comes up.
    ServeShopper(robot);
    ScanAll(robot);
    ASSERT_EQ(TakePayment(robot), CheckoutType::Card);

    // Nine characters are typed and the first seven stay: "987.6.5".
    TypeAmount(robot, "987.6.543");
    EXPECT_EQ(Screens().TerminalScreen->Payment->GetText(), "$ 987.6.5");
    ConfirmPayment(robot, CheckoutType::Card);
    // Two points make the text unreadable as a number. Confirming it does nothing, whereas a
    // readable but wrong amount, as below, earns the hint.
    EXPECT_FALSE(Says("HINT_WRONG_PAYMENT"));

    // Takes off the "5" and the second point, which leaves a proper number that is not the amount
    // due.
    for (int i = 0; i < 2; ++i) robot.Press("terminal_backspace");
    EXPECT_EQ(checkout.TerminalValue->GetText(), "987.6");
    ConfirmPayment(robot, CheckoutType::Card);
    EXPECT_TRUE(Says("HINT_WRONG_PAYMENT"));
    EXPECT_EQ(Sales(), 1);

    // Seven is the most the terminal holds, so this empties it whatever is left. Presses on an
    // already empty text must do no harm.
    for (int i = 0; i < 7; ++i) robot.Press("terminal_backspace");
    TypeAmount(robot, fmt::format("{:.2f}", checkout.AmountDue()));
    ConfirmPayment(robot, CheckoutType::Card);
    EXPECT_EQ(Sales(), 2);
    EXPECT_FALSE(Screens().TerminalScreen->IsVisible());
}

// Calls the handlers directly instead of tapping, to bring about repeats and late calls that a
// player's taps would hardly produce.
TEST_F(CheckoutTest, APaymentStartsOnceAndIsBookedOnce) {
    Checkout& checkout = TheCheckout();
    ScanAll(robot);
    const float due = checkout.AmountDue();
    PaymentObject& cash = *checkout.CurrentClient->OfferedPayment();
    // Interaction() is called by hand below, so the test itself waits until the cash may be taken.
    session.WaitUntil("the cash", [&] { return cash.CanInteract; });
    cash.Interaction(InteractionSystem::Instance());
    const float change = checkout.RequiredChange();
    checkout.AddMoreChange("note_1", change);

    // Even when made tappable again, the cash must not start the payment anew. A second start
    // would show as another required change or as a lost count of the change already given.
    cash.EnableInteraction();
    cash.Interaction(InteractionSystem::Instance());
    EXPECT_EQ(checkout.RequiredChange(), change);
    EXPECT_EQ(checkout.CurrentChange(), change);

    // The first call books the sale. The second, the automatic payment and all the input on both
    // screens after the player has left must neither book it again nor change the takings.
    Screens().GiveChangeScreen->CofirmChange();
    Screens().GiveChangeScreen->CofirmChange();
    checkout.AutoProceedWithPayment();
    LeaveCheckout(robot);
    Screens().GiveChangeScreen->ResetChange();
    Screens().GiveChangeScreen->CofirmChange();
    Screens().TerminalScreen->HandleButton(TerminalButtonType::NUMBER, 0);
    Screens().TerminalScreen->ConfirmPayment();
    EXPECT_EQ(Sales(), 1);
    EXPECT_NEAR(Takings(), due, 0.005);
}

TEST_F(CheckoutTest, TheFirstSalesAreTalkedThroughUntilThePlayerKnowsHow) {
    WaitForShopperAtCounter(robot);
    session.Wait(1);
    EXPECT_TRUE(Says("HINT_TAP_PRODUCT"));
    LeaveCheckout(robot);
    TakeCheckout(robot);
    // Checked without a pause: the hint has to be back by the time the player has taken the
    // counter again.
    EXPECT_TRUE(Says("HINT_TAP_PRODUCT"));

    ScanAll(robot);
    ASSERT_EQ(TakePayment(robot), CheckoutType::Cash);
    EXPECT_TRUE(Says("HINT_GIVE_CHANGE"));
    CountOutChange(robot, TheCheckout().RequiredChange());
    ConfirmPayment(robot, CheckoutType::Cash);
    EXPECT_FALSE(Says("HINT_GIVE_CHANGE"));

    ScanAll(robot);
    ASSERT_EQ(TakePayment(robot), CheckoutType::Card);
    EXPECT_TRUE(Says("HINT_ENTER_PAYMENT"));
    TypeAmount(robot, fmt::format("{:.2f}", TheCheckout().AmountDue()));
    ConfirmPayment(robot, CheckoutType::Card);

    while (Sales() < TutorialManager::Instance().checkoutsForHints) DataSaver::Instance().IncreaseCheckouts();
    // The sales count has been raised by hand to the number at which hints end, so this shopper is
    // served without them.
    WaitForShopperAtCounter(robot);
    session.Wait(1);
    EXPECT_FALSE(Says("HINT_TAP_PRODUCT"));
}

TEST_F(CheckoutTest, GoodsWaitUntappableWhileThePlayerIsAway) {
    WaitForShopperAtCounter(robot);
    session.Wait(1);
    LeaveCheckout(robot);
    for (const auto& product : TheCheckout().CheckoutedProducts) EXPECT_FALSE(product->CanInteract);

    TakeCheckout(robot);
    // An amount due above zero shows that the interrupted sale can still be completed after the
    // return.
    EXPECT_GT(ServeShopper(robot).due, 0);
}

TEST_F(CheckoutTest, AWorkerWhoTakesOverMidPaymentFreesThePlayerAndFinishesTheSale) {
    Checkout& checkout = TheCheckout();
    ScanAll(robot);
    TakePayment(robot);
    // Noted before the worker steps in, to compare with what the worker books.
    const float due = checkout.AmountDue();

    // The change screen is open here, since the first shopper pays in cash. Handing the counter
    // over has to close it, unlock the player and stop the counter from being tapped, all at once.
    checkout.SetIsOccupiedByWorker(true);
    EXPECT_FALSE(Screens().GiveChangeScreen->IsVisible());
    EXPECT_FALSE(PlayerManager::Instance()._playerObject->IsLocked());
    EXPECT_FALSE(checkout.CanInteract);

    checkout.AutoProceedWithPayment();
    EXPECT_NEAR(Takings(), due, 0.005);
}

// The scenario itself checks that the dollars at nightfall are the start, less the order, plus what was paid.
TEST_F(NewGameTest, AFirstDayIsPaidForByCashAndByCardAndItsBooksBalance) {
    Json report;
    PlayShopDay(session, report);
    EXPECT_GE(report["served_cash"].get<int>() + report["served_card"].get<int>(), 5);
    EXPECT_GT(report["takings"].get<double>(), 0);
    EXPECT_EQ(GameTimeManager::Instance().CurrentDayNumber, 1);
}

// The goods of one shopper, laid on the belt of a closed store.
class BeltTest : public GameTest {
protected:
    // Leaves the choice of the spot to the checkout, which is what the test below is about.
    static ShopProduct& PutOnBelt(int productId) {
        const ProductData& kind = *ProductManager::Instance().GetProductData(productId);
        ShopProduct& product = ProductManager::Instance().SpawnProduct(kind);
        TheCheckout().AddProductToCheckout(product);
        return product;
    }
    // Along the belt and across it.
    static Vec2 OnBelt(const ShopProduct& product) {
        const SceneObject& counter = TheCheckout().Object();
        // Measured from the parent, which is the belt spot the product was given, and projected on
        // the counter's own axes, so the result does not depend on how the counter is turned.
        const Vec3 away = product.Object().Parent()->Position() - counter.Position();
        return {glm::dot(away, counter.Right()), glm::dot(away, counter.Forward())};
    }
    // Two boxes overlap when their centres are closer than half their summed sizes on both axes.
    // Goods 0.4 and 0.2 wide have a reach of 0.3, so at exactly 0.3 apart they touch and still
    // pass. The second belt axis is compared with the depth, z.
    static bool StandInEachOther(const ShopProduct& a, const ShopProduct& b) {
        const Vec2 gap = glm::abs(OnBelt(a) - OnBelt(b));
        const Vec3 reach = (a.productData->look.size + b.productData->look.size) / 2.0f;
        return gap.x < reach.x && gap.y < reach.z;
    }
};

TEST_F(BeltTest, BigGoodsTakeTheRoomTheyNeedUntilTheBeltIsFull) {
    constexpr int kCookies = 8, kSaddleBlanket = 41, kBread = 2, kBeans = 1, kSteelWheel = 45;
    std::vector<ShopProduct*> belt;
    for (const int id : {kCookies, kSaddleBlanket, kBread, kBeans, kSteelWheel}) belt.push_back(&PutOnBelt(id));
    for (std::size_t i = 0; i < belt.size(); ++i) {
        for (std::size_t j = i + 1; j < belt.size(); ++j) {
            EXPECT_FALSE(StandInEachOther(*belt[i], *belt[j])) << i << " and " << j;
        }
    }

    // The rest pile up on the last spot.
    const SceneObject& lastSpot = *TheCheckout().productPositions.back();
    // As many more goods as there are spots fill the belt for certain, whatever room the first
    // five took.
    for (std::size_t more = 0; more < TheCheckout().productPositions.size(); ++more) belt.push_back(&PutOnBelt(kBeans));
    EXPECT_EQ(belt.back()->Object().Parent(), &lastSpot);
    // A full belt refuses nothing: goods beyond the last spot are still part of the sale.
    EXPECT_EQ(TheCheckout().CheckoutedProducts.size(), belt.size());
}

}  // namespace
}  // namespace tallowin
