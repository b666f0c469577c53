// Two sales as the player sees them: one in cash, one by card.
#include "game/checkout/checkout.h"

#include "playtest/first_run.h"
#include "playtest/gallery/features.h"
#include "playtest/serving.h"
#include "playtest/shoppers.h"

namespace tallowin {
namespace {

// Until the shopper's arm is out.
constexpr double kOfferTime = 1.2;

}  // namespace

void ShootCheckout(Photographer& photographer) {
    Robot& robot = photographer.robot;
    GetIntoGame(robot);
    RestartInOpenShop(robot);
    // Fetched after the restart, so that the reference belongs to the running game.
    const Checkout& checkout = TheCheckout();

    robot.WalkTo(checkout.PlayerLeftPosition->Position());
    robot.LookAt(checkout.changePoint->Position());
    photographer.Shoot("aimed_at");
    TakeCheckout(robot);
    WaitForShopperAtCounter(robot);
    photographer.Shoot("goods_on_belt");

    ScanAll(robot);
    photographer.session.Wait(kOfferTime);
    photographer.Shoot("cash_offered");
    TakePayment(robot);
    // Half the change is counted first, to show a sum that falls short. If 4.00 is due, 2.00 is
    // handed over and confirmed too early.
    const float half = RoundToCents(checkout.RequiredChange() / 2);
    CountOutChange(robot, half);
    // With no change due, half is 0 and already right, so confirming here would not show a sum
    // that is too small.
    if (half > 0) ConfirmPayment(robot, CheckoutType::Cash);
    photographer.Shoot("too_little_change");
    // Subtracting makes up for the rounding: 0.25 may be split as 0.13 and 0.12, and still adds
    // up.
    CountOutChange(robot, checkout.RequiredChange() - half);
    photographer.Shoot("right_change");
    ConfirmPayment(robot, CheckoutType::Cash);
    photographer.ShootNow("paid");

    ScanAll(robot);
    photographer.session.Wait(kOfferTime);
    photographer.Shoot("card_offered");
    TakePayment(robot);
    // Two decimals are typed even for round sums, so 7.5 becomes 7.50.
    TypeAmount(robot, fmt::format("{:.2f}", checkout.AmountDue()));
    photographer.Shoot("terminal");
}

}  // namespace tallowin
