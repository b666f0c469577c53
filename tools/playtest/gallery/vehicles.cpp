// A vehicle buyer, from the lamp that announces them to the sale.
#include "game/clients/store_client.h"
#include "playtest/gallery/features.h"
#include "playtest/vehicle_trade.h"

namespace tallowin {
namespace {

const Sight kDoorLampSight{"lamp_over_the_door", "door", {-1, 0, 5}, {0, 2, 0}};
const Sight kWaitingBuyerSight{"buyer_from_the_gate", "parking_area", {11, 0, -0.8f}, {0, 2, 0}};
constexpr double kSalePuffTime = 0.4;

}  // namespace

void ShootVehicles(Photographer& photographer) {
    Robot& robot = photographer.robot;
    StartWithParkedVehicle(robot);
    // The reference is handed to each later step, so this buyer has to stay in the game until
    // TakeBuyersCash is through.
    const StoreClient& buyer = WaitForVehicleBuyer(robot);
    photographer.Shoot(kDoorLampSight);
    photographer.Shoot(kWaitingBuyerSight);
    WalkUpToBuyer(robot, buyer);
    photographer.Shoot("buyer");

    TalkToBuyer(robot, buyer);
    photographer.Shoot("offer");
    // Raising comes between opening the offer and accepting it, so both prices can be shot within
    // one negotiation.
    RaiseOffer(robot, buyer);
    photographer.Shoot("raised_offer");
    AcceptOffer(robot, buyer);
    photographer.Shoot("cash");
    TakeBuyersCash(robot, buyer);
    // This picture is timed from the moment the cash is taken, so a slow step put in between would
    // shift it.
    photographer.session.Wait(kSalePuffTime);
    photographer.ShootNow("sold");
}

}  // namespace tallowin
