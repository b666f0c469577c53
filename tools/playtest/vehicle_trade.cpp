/*
 * Plays a vehicle sale by walking, pressing and tapping, then waiting on the game's own state
 * before it returns. A vehicle gets on show either by unpacking and parking boxes or by starting
 * from a save that already holds it. From there the calls follow one order: wait for a buyer, talk
 * to open the offer's screen, raise if wanted, then reject, or accept and take the cash. Each step
 * leaves the state that the next one needs, so skipping one leaves the next pressing a button or
 * reading a payment that is not there.
 */
#include "playtest/vehicle_trade.h"

#include <algorithm>

#include "game/catalogue/furniture_data.h"
#include "game/catalogue/product_manager.h"
#include "game/checkout/payment_object.h"
#include "game/clients/client_manager.h"
#include "game/clients/negotiations_client.h"
#include "game/clients/store_client.h"
#include "game/store/boxes/cardbox_general.h"
#include "game/store/cupboard.h"
#include "game/store/furniture_manager.h"
#include "game/store/shelf.h"
#include "playtest/box_handling.h"
#include "playtest/first_run.h"
#include "playtest/interaction_skills.h"
#include "playtest/prepared_saves.h"
#include "playtest/store_skills.h"

namespace tallowin {
namespace {

// From the middle of the parking area, in line with the gate.
const Vec3 kShowPlaceOffset{-2, 0, 0};
constexpr float kFacingTheGate = 90;
constexpr double kVehicleUnpackTime = 1.5;
constexpr double kBuyerPatience = 120;
// Behind a buyer and to one side, clear of the vehicle.
const Vec3 kBuyerTalkPlace{-1, 0, -1.6f};
constexpr float kBuyerChestHeight = 1.2f;
constexpr double kViewReturnTime = 1.5;

// Used for the spot written into a save and for the one set down by hand, so both starts put it in
// the same place. With the parking area at (10, 0, 5), the spot goes to (8, 0, 5).
Vec3 ShowPlace() {
    return Robot::Place("parking_area").Position() + kShowPlaceOffset;
}

}  // namespace

const FurnitureData& VehicleSpotData() {
    return *FurnitureManager::Instance().GetFurnitureByType(StorageType::Vehicles);
}

// Works on a local list of pointers, so dropping the other products leaves the catalogue whole.
// The catalogue must hold at least one vehicle, as min needs a range that is not empty. Among
// equal prices the first wins: 900, 400, 400 gives the second entry.
const ProductData& CheapestVehicle() {
    ProductManager::Products vehicles = ProductManager::Instance().GetAllProducts();
    std::erase_if(vehicles, [](const ProductData* product) { return product->storageType != StorageType::Vehicles; });
    return *std::ranges::min(vehicles, {}, &ProductData::unitPrice);
}

void StartWithParkedVehicle(Robot& robot) {
    PreparedSave save = RichSave();
    save.storeOpen = true;
    // A reference into `save`, so the vehicle pushed below becomes part of it. That has to happen
    // before StartFrom reads the save.
    ShelfDatabox& spot = save.AddCupboard(VehicleSpotData(), ShowPlace(), kFacingTheGate);
    spot.Products.push_back({.productDataId = CheapestVehicle().productId, .productCount = 1, .shelfIndex = 0});
    StartFrom(robot.GetSession(), save);
    GetIntoGame(robot);
}

Cupboard& SetUpVehicleSpot(Robot& robot) {
    const FurnitureManager& furniture = FurnitureManager::Instance();
    PickUpBox(robot, FindBoxOf(VehicleSpotData()));
    robot.WalkTo("parking_area");
    OpenBox(robot);
    // The spot is asked for only after the unpacking has had time to finish. The cast gives null
    // both when nothing has been spawned and when the furniture is no Cupboard, and either one
    // ends in Stuck.
    robot.GetSession().Wait(kVehicleUnpackTime);
    auto* spot = dynamic_cast<Cupboard*>(furniture.GetSpawnedFurniture());
    if (!spot) throw Stuck("the vehicle spot to be unpacked");

    CarryFurnitureTo(robot, ShowPlace(), -kRight);
    SetFurnitureDown(robot);
    return *spot;
}

// Finds the shelf before touching the box, so a missing spot is reported at once and not after the
// walk. The call ends when the shelf itself holds products, not when the button has been pressed.
void ParkVehicle(Robot& robot, const ProductData& vehicle) {
    Shelf* place = FindShelfFor(vehicle);
    if (!place) throw Stuck("a free vehicle spot");

    PickUpBox(robot, FindBoxOf(vehicle));
    WalkToCupboard(robot, place->Cupboard());
    OpenBox(robot);
    robot.GetSession().Wait(kVehicleUnpackTime);
    FaceShelf(robot, *place);
    PlaceUnits(robot, 1);
    robot.GetSession().WaitUntil("the vehicle to be parked", [&] { return place->HasProducts(); });
}

StoreClient& WaitForVehicleBuyer(Robot& robot) {
    // Must stay a reference, since the wait has to notice buyers who join the list later.
    const std::vector<Ref<StoreClient>>& buyers = ClientManager::Instance().VehicleClients();
    const auto isReady = [](const Ref<StoreClient>& buyer) { return buyer->negotiationsClient->CanInteract; };
    robot.GetSession().WaitUntil(
        "a buyer at a vehicle", [&] { return std::ranges::any_of(buyers, isReady); }, kBuyerPatience);
    // Runs the same test that has just ended the wait, so there is a buyer to find. The first star
    // opens the iterator, the second the Ref.
    return **std::ranges::find_if(buyers, isReady);
}

void WalkUpToBuyer(Robot& robot, const StoreClient& buyer) {
    // The offset is in the buyer's own space and turns with them, so the robot ends up behind and
    // beside them whichever way they face.
    robot.WalkTo(buyer.Object().ToWorld(kBuyerTalkPlace));
    robot.LookAt(buyer.Object().Position() + kUp * kBuyerChestHeight);
}

// Ends once the accept button can be pressed, which is the state that RaiseOffer, RejectOffer and
// AcceptOffer start from.
void TalkToBuyer(Robot& robot, const StoreClient& buyer) {
    WalkUpToBuyer(robot, buyer);
    AimAndTap(robot, *buyer.negotiationsClient, buyer.Object().Position() + kUp * kBuyerChestHeight);
    robot.GetSession().WaitUntil("the buyer's offer", [] { return Robot::CanPress("vehicle_accept"); });
}

void RaiseOffer(Robot& robot, const StoreClient& buyer) {
    robot.Press("vehicle_raise");
    robot.GetSession().WaitUntil("the offer to be raised",
                                 [&] { return buyer.negotiationsClient->VehicleNegotiationsContext.IsUpgraded; });
}

// Returns as soon as the buyer heads for the exit; they may still be in the store.
void RejectOffer(Robot& robot, const StoreClient& buyer) {
    robot.Press("vehicle_reject");
    robot.GetSession().WaitUntil("the buyer to turn away",
                                 [&] { return buyer.CurrentDestination() == ClientDestionation::Exit; });
}

// The payment must exist before TakeBuyersCash reads its position. The fixed wait after it lets
// the view come back from the talk, so that the next tap is aimed from the player's usual view.
void AcceptOffer(Robot& robot, const StoreClient& buyer) {
    robot.Press("vehicle_accept");
    robot.GetSession().WaitUntil("the buyer's cash", [&] { return buyer.OfferedPayment() != nullptr; });
    robot.GetSession().Wait(kViewReturnTime);
}

// Call it only after AcceptOffer, because the payment is used here without a null check. The buyer
// letting go of TargetVehicle marks the sale as booked, and dollars should be read only after
// that.
void TakeBuyersCash(Robot& robot, const StoreClient& buyer) {
    robot.Tap(buyer.OfferedPayment()->Object().Position());
    robot.GetSession().WaitUntil("the sale to be booked", [&] { return !buyer.TargetVehicle; });
}

}  // namespace tallowin
