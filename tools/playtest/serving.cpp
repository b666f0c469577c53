#include "playtest/serving.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "game/checkout/checkout.h"
#include "game/checkout/payment_object.h"
#include "game/clients/store_client.h"
#include "game/core/environment.h"
#include "game/hud/animated_button.h"
#include "game/store/shop_product.h"
#include "game/store/store.h"
#include "playtest/interaction_skills.h"

namespace tallowin {
namespace {

constexpr double kShopperPatience = 180;
constexpr double kTillSettleTime = 0.7;
// A tap that a neighbouring product catches is lost: the player taps another one, a few times at most.
constexpr int kScanTaps = 4;
constexpr double kScanWait = 2;
constexpr int kPieceCents[] = {5000, 2000, 1000, 500, 100, 50, 25, 10, 5, 1};

Vec3 MiddleOf(const Component& tappable) {
    return tappable.Object().FindInChildren<Collider>()->WorldBounds().Centre();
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
    const auto hasLanded = [](const Ref<ShopProduct>& product) { return product->CanInteract; };
    robot.GetSession().WaitUntil(
        "goods on the belt", [&] { return !belt.empty() && std::ranges::all_of(belt, hasLanded); }, kShopperPatience);

    const std::size_t before = belt.size();
    for (int tap = 0; tap < kScanTaps; ++tap) {
        robot.Tap(MiddleOf(*belt[static_cast<std::size_t>(tap) % belt.size()]));
        const double until = robot.GetSession().Elapsed() + kScanWait;
        while (belt.size() == before && robot.GetSession().Elapsed() < until) robot.GetSession().Step();
        if (belt.size() < before) return;
    }
    throw Stuck("a product to be scanned");
}

void ScanAll(Robot& robot) {
    do {
        ScanProduct(robot);
    } while (!TheCheckout().CheckoutedProducts.empty());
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
    long cents = std::lround(dollars * 100);
    for (const int piece : kPieceCents) {
        for (; cents >= piece; cents -= piece) {
            robot.Press(piece >= 100 ? fmt::format("change_note_{}", piece / 100)
                                     : fmt::format("change_coin_{}", piece));
        }
    }
}

void TypeAmount(Robot& robot, std::string_view text) {
    for (const char key : text) robot.Press(key == '.' ? "terminal_dot" : fmt::format("terminal_{}", key));
}

void ConfirmPayment(Robot& robot, CheckoutType type) {
    robot.Press(type == CheckoutType::Cash ? "change_confirm" : "terminal_confirm");
    robot.GetSession().Wait(2 * AnimatedButton::kClickDelay);
}

Sale ServeShopper(Robot& robot) {
    ScanAll(robot);
    const Checkout& checkout = TheCheckout();
    const Ref<StoreClient> client = checkout.CurrentClient;
    const float due = checkout.AmountDue();

    const CheckoutType type = TakePayment(robot);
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
