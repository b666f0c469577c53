/*
 * Plays the player's side of the till. ServeShopper runs a whole sale: the belt is scanned empty,
 * the cash or card is tapped, the change is counted out or the amount typed, and the sale counts
 * as booked when the checkout's current client changes. The player must have taken the checkout
 * first. Each step waits on the state of the game before the next one acts on it.
 */
#include "playtest/serving.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "game/checkout/checkout.h"
#include "game/checkout/payment_object.h"
#include "game/clients/store_client.h"
#include "game/core/environment.h"
#include "game/core/layers.h"
#include "game/hud/animated_button.h"
#include "game/store/shop_product.h"
#include "game/store/store.h"
#include "playtest/interaction_skills.h"

namespace tallowin {
namespace {

constexpr double kShopperPatience = 180;
constexpr double kTillSettleTime = 0.7;
constexpr double kScanWait = 2;
// What the terminal's display holds at most.
constexpr int kTerminalCharacters = 7;
// Largest first, as CountOutChange needs; the final 1 lets every sum come out exactly.
constexpr int kPieceCents[] = {5000, 2000, 1000, 500, 100, 50, 25, 10, 5, 1};

Vec3 MiddleOf(const Component& tappable) {
    return tappable.Object().FindInChildren<Collider>()->WorldBounds().Centre();
}

// A screen that has come up over the counter, such as an offer, takes the tap that was meant for the goods.
const Widget* ScreenOver(Vec3 worldPoint) {
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(worldPoint);
    // Widgets on the see-through layer are passed over, so the first one on another layer is what
    // would be in the way.
    for (const Widget* widget : Ui::Get().HitTest(Vec2(onScreen))) {
        if (widget->Object().GetLayer() != kSeeThroughUiLayer) return widget;
    }
    return nullptr;
}

}  // namespace

Checkout& TheCheckout() {
    return *Environment::Instance().store->GetCheckouts().front();
}

void TakeCheckout(Robot& robot) {
    Checkout& checkout = TheCheckout();
    robot.WalkTo(checkout.PlayerLeftPosition->Position());
    AimAndTap(robot, checkout, checkout.changePoint->Position());
    robot.GetSession().WaitUntil("the player to be at the till", [&] { return checkout.PlayerInCheckout(); });
    robot.GetSession().Wait(kTillSettleTime);
}

void LeaveCheckout(Robot& robot) {
    PressAction(robot, ActionType::LEAVE);
    robot.GetSession().Wait(kTillSettleTime);
}

void ScanProduct(Robot& robot) {
    const std::vector<Ref<ShopProduct>>& belt = TheCheckout().CheckoutedProducts;
    // An empty belt would pass all_of, hence the separate test for goods in the wait below.
    const auto hasLanded = [](const Ref<ShopProduct>& product) { return product->CanInteract; };
    robot.GetSession().WaitUntil(
        "goods on the belt", [&] { return !belt.empty() && std::ranges::all_of(belt, hasLanded); }, kShopperPatience);

    const std::size_t before = belt.size();
    const Vec3 target = MiddleOf(*belt.front());
    // Looked for before the tap, so that the failure names the screen instead of ending as a scan
    // that timed out.
    if (const Widget* screen = ScreenOver(target)) {
        throw Stuck(fmt::format("the goods on the belt to come out from behind '{}'", screen->Object().name));
    }
    robot.Tap(target);
    // The belt is a reference to the checkout's own list, so its size falls here as the scan takes
    // the product off.
    robot.GetSession().WaitUntil(
        "a product to be scanned", [&] { return belt.size() < before; }, kScanWait);
}

bool OffersPayment(const Checkout& checkout) {
    // Also false while nobody is at the till.
    return checkout.CurrentClient && checkout.CurrentClient->OfferedPayment();
}

void ScanAll(Robot& robot) {
    const Checkout& checkout = TheCheckout();
    // An offered payment ends the wait too: everything may have been scanned already, and then the
    // loop below has nothing to do.
    robot.GetSession().WaitUntil(
        "goods on the belt, or cash or a card",
        [&] { return !checkout.CheckoutedProducts.empty() || OffersPayment(checkout); }, kShopperPatience);
    while (!checkout.CheckoutedProducts.empty()) ScanProduct(robot);
}

std::optional<CheckoutType> OpenPayment() {
    for (const CheckoutType type : {CheckoutType::Cash, CheckoutType::Card}) {
        if (Checkout::AwaitingPlayer(type)) return type;
    }
    return std::nullopt;
}

CheckoutType TakePayment(Robot& robot) {
    const StoreClient& client = *TheCheckout().CurrentClient;
    Session& session = robot.GetSession();
    session.WaitUntil("cash or a card",
                      [&] { return client.OfferedPayment() && client.OfferedPayment()->CanInteract; });
    robot.Tap(MiddleOf(*client.OfferedPayment()));
    session.WaitUntil("the payment to start", [&] { return Checkout::AwaitingPlayer(client.CheckoutType) != nullptr; });
    session.Wait(kTillSettleTime);
    return client.CheckoutType;
}

void CountOutChange(Robot& robot, float dollars) {
    // Rounded, not cut off, so that a float just under a whole cent does not lose it. $18.40
    // becomes 1840 and is paid as notes of 10, 5, 1, 1 and 1 and coins of 25, 10 and 5. Zero
    // presses nothing.
    long cents = std::lround(dollars * 100);
    for (const int piece : kPieceCents) {
        for (; cents >= piece; cents -= piece) {
            robot.Press(piece >= 100 ? fmt::format("change_note_{}", piece / 100)
                                     : fmt::format("change_coin_{}", piece));
        }
    }
}

void TypeAmount(Robot& robot, std::string_view text) {
    // "12.50" presses terminal_1, terminal_2, terminal_dot, terminal_5 and terminal_0.
    for (const char key : text) robot.Press(key == '.' ? "terminal_dot" : fmt::format("terminal_{}", key));
}

void ClearPaymentEntry(Robot& robot, CheckoutType type) {
    if (type == CheckoutType::Cash) {
        robot.Press("change_reset");
        return;
    }
    // What has been typed is not read, so backspace is pressed often enough to empty a full
    // display.
    for (int key = 0; key < kTerminalCharacters; ++key) robot.Press("terminal_backspace");
}

void ConfirmPayment(Robot& robot, CheckoutType type) {
    robot.Press(type == CheckoutType::Cash ? "change_confirm" : "terminal_confirm");
    robot.GetSession().Wait(2 * AnimatedButton::kClickDelay);
}

Sale ServeShopper(Robot& robot) {
    // A payment that something came up over, such as an offer, is taken up again from a fresh entry: its cash or card
    // has been handed over already.
    const std::optional<CheckoutType> underWay = OpenPayment();
    if (!underWay) ScanAll(robot);
    const Checkout& checkout = TheCheckout();
    // Kept as a reference of its own, to tell this shopper from whoever the checkout holds after
    // the sale.
    const Ref<StoreClient> client = checkout.CurrentClient;
    // Read once the belt is empty, so it covers all the goods, and before the confirmation that
    // ends the sale.
    const float due = checkout.AmountDue();

    const CheckoutType type = underWay ? *underWay : TakePayment(robot);
    if (underWay) ClearPaymentEntry(robot, type);
    if (type == CheckoutType::Cash) {
        CountOutChange(robot, checkout.RequiredChange());
    } else {
        TypeAmount(robot, fmt::format("{:.2f}", due));
    }
    ConfirmPayment(robot, type);
    robot.GetSession().WaitUntil("the sale to be booked", [&] { return checkout.CurrentClient != client; });
    return {due, type};
}

}  // namespace tallowin
