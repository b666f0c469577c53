/*
 * Takes a buyer to a vehicle on display, opens negotiations there, and undoes or completes the
 * claim. TryStartMoveToVehicle names the buyer and stops the cupboard from being moved;
 * LeaveWithoutVehicle and RemoveVehicleFromCurrentCupboard each lift that block again.
 * TargetVehicle and nextCupboard hold the claim in between.
 */
#include "game/clients/client_manager.h"
#include "game/clients/client_model.h"
#include "game/clients/negotiations_client.h"
#include "game/clients/store_client.h"
#include "game/clients/walking_client.h"
#include "game/store/cupboard.h"
#include "game/store/shelf.h"
#include "game/store/shelves_list.h"
#include "game/store/vehicle.h"

namespace tallowin {

bool StoreClient::TryStartMoveToVehicle(Vehicle& vehicle, ShelvesList& group) {
    productsToBuy = 0;
    maxWents = 0;
    clientModel->Init(/*showShoppingBag=*/false);
    if (!WalkTo(*group.ClientPosition, ClientDestionation::Vehicle)) return false;

    // The claims are made only once a walk has started, so a false result needs nothing undone.
    negotiationsClient->Init(*this, vehicle);
    TargetVehicle = vehicle;
    nextCupboard = group;
    group.Cupboard->SetBlockMoving(true);
    vehicle.SetBuyer(*this);
    return true;
}

void StoreClient::OnVehicleWalkEnded() {
    // nextCupboard must be set here, unlike in OnShelfWalkEnded, which copes with its loss.
    if (DistanceTo(*nextCupboard->ClientPosition) < kShelfReach) {
        StartRoutine(HandleVehicleReached());
    } else {
        Rethink();
    }
}

// A buyer who stood about untappable would keep the vehicle from others, and the day from ending.
void StoreClient::SettleShortOfVehicle() {
    if (DistanceTo(*nextCupboard->ClientPosition) <= kSpotReach) {
        StartRoutine(HandleVehicleReached());
    } else {
        LeaveWithoutVehicle();
    }
}

Routine StoreClient::HandleVehicleReached() {
    clientModel->PlayIdle();
    co_await walkingClient->TurnLike(*nextCupboard->ClientPosition, rotateSpeed);
    // Negotiations open only when the turn has ended.
    negotiationsClient->SetAllowNegotiations(true, /*changeDolarActive=*/true);
}

void StoreClient::LeaveWithoutVehicle() {
    if (const Ref<Vehicle> vehicle = std::exchange(TargetVehicle, nullptr)) vehicle->SetBuyer(nullptr);
    if (nextCupboard) nextCupboard->Cupboard->SetBlockMoving(false);
    ClientManager::Instance().LeaveShop(*this);
}

void StoreClient::RemoveVehicleFromCurrentCupboard() {
    if (!nextCupboard || !TargetVehicle) return;

    // TargetVehicle is emptied first, so a later LeaveWithoutVehicle does not touch the destroyed
    // vehicle. The shelf drops its entry before Destroy.
    SceneObject& sold = std::exchange(TargetVehicle, nullptr)->Object();
    sold.SetActive(false);
    nextCupboard->Shelves.front()->RemoveLastProduct();
    sold.Destroy();
    nextCupboard->Cupboard->SetBlockMoving(false);
}

}  // namespace tallowin
