// One vehicle, from the computer to its buyer's cash.
#include <nlohmann/json.hpp>

#include "game/catalogue/furniture_data.h"
#include "game/clients/negotiations_client.h"
#include "game/clients/store_client.h"
#include "game/save/data_saver.h"
#include "playtest/box_handling.h"
#include "playtest/first_run.h"
#include "playtest/prepared_saves.h"
#include "playtest/scenarios.h"
#include "playtest/shopping.h"
#include "playtest/store_skills.h"
#include "playtest/vehicle_trade.h"

namespace tallowin {

// The steps must run in this order: the spot has to stand in the parking area before ParkVehicle
// looks for a shelf, or that call throws Stuck. Dollars are read on both sides of the order and
// again on both sides of the sale, so `spent` and `paid` are each a positive difference of their
// own.
void PlayVehicle(Session& session, Json& report) {
    StartFrom(session, RichSave());
    Robot robot(session);
    GetIntoGame(robot);
    const DataSaver& saver = DataSaver::Instance();

    const float atStart = saver.GetDollars();
    OrderBoxes(robot, {{&VehicleSpotData(), 1}, {&CheapestVehicle(), 1}});
    report["spent"] = atStart - saver.GetDollars();
    WaitForDeliveries(robot);
    SetUpVehicleSpot(robot);
    ParkVehicle(robot, CheapestVehicle());
    SetStoreOpen(robot, true);

    const StoreClient& buyer = WaitForVehicleBuyer(robot);
    // Held by reference, so the second read of OfferValue sees the raised offer. A copy would
    // report the first offer twice.
    const VehicleNegotiationsContext& offer = buyer.negotiationsClient->VehicleNegotiationsContext;
    TalkToBuyer(robot, buyer);
    report["first_offer"] = offer.OfferValue;
    RaiseOffer(robot, buyer);
    report["raised_offer"] = offer.OfferValue;

    const float beforeSale = saver.GetDollars();
    AcceptOffer(robot, buyer);
    TakeBuyersCash(robot, buyer);
    report["paid"] = saver.GetDollars() - beforeSale;
}

}  // namespace tallowin
