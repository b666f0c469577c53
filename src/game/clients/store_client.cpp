/*
 * Moves a client from one errand to the next. WalkTo records what a walk is for, and
 * OnDestinationReached picks the next step by that record. A walk that came to nothing goes
 * through Rethink, which waits and then decides again from the same record, with at most one such
 * decision pending.
 */
#include "game/clients/store_client.h"

#include "game/clients/car_client.h"
#include "game/clients/client_beats.h"
#include "game/clients/client_manager.h"
#include "game/clients/client_model.h"
#include "game/clients/walking_client.h"

namespace tallowin {

bool StoreClient::WalkTo(const SceneObject& point, ClientDestionation destination) {
    // If no walk can start, the pending decision, the destination and the animation stay as they
    // were, and the caller learns of it from the result.
    if (!walkingClient->TryMove(point.Position(), [this] { OnDestinationReached(); })) return false;
    nextAction.Stop();
    currentDestination = destination;
    clientModel->PlayWalk();
    return true;
}

float StoreClient::DistanceTo(const SceneObject& point) const {
    return glm::distance(Object().Position(), point.Position());
}

void StoreClient::OnDestinationReached() {
    switch (currentDestination) {
        case ClientDestionation::Shelf: OnShelfWalkEnded(); break;
        case ClientDestionation::Checkout: HandleCheckoutQueueReached(); break;
        case ClientDestionation::Vehicle: OnVehicleWalkEnded(); break;
        case ClientDestionation::GymMachine: OnGymMachineReached(); break;
        case ClientDestionation::GymBandTable: OnGymBandTableReached(); break;
        case ClientDestionation::StoreDoor: GoTakeProductsOrGoCheckout(); break;
        default: Rethink(); break;
    }
}

void StoreClient::Rethink() {
    clientModel->PlayIdle();
    ScheduleNextAction(kRethinkTime);
}

void StoreClient::ScheduleNextAction(float delay) {
    nextAction.Stop();
    nextAction = StartRoutine(NextAction(delay));
}

Routine StoreClient::NextAction(float delay) {
    co_await Seconds(delay);
    // Read after the wait, so a destination that changed meanwhile is the one that counts.
    switch (currentDestination) {
        case ClientDestionation::Shelf: ChooseAfterShelf(); break;
        case ClientDestionation::Checkout: TryGoToCheckout(); break;
        case ClientDestionation::Exit: WalkOut(); break;
        case ClientDestionation::Vehicle: SettleShortOfVehicle(); break;
        case ClientDestionation::GymMachine: ChooseNextGymAction(); break;
        case ClientDestionation::GymBandTable: StartMovingToGetGymBand(); break;
        default: break;
    }
}

ICarClient* StoreClient::ClientCar() const {
    return Object().Find<ICarClient>();
}

void StoreClient::LeaveShop(SceneObject& leave) {
    // Comes first, so that no routine of this client still under way acts on someone who is
    // leaving.
    StopAllRoutines();
    PutPaymentAway();
    RemoveGymBand();
    leavePoint = leave;
    // WalkOut does not go through WalkTo, so the destination is set here; without it, the retry
    // after Rethink would not lead back to WalkOut.
    currentDestination = ClientDestionation::Exit;
    // A driver goes back to his car, not out into the street.
    if (ICarClient* car = ClientCar()) return car->WalkBackToCar();
    WalkOut();
}

void StoreClient::WalkOut() {
    if (walkingClient->TryMove(leavePoint->Position(), [this] { OnShopLeft(); })) {
        clientModel->PlayWalk();
    } else {
        Rethink();
    }
}

// A walk that ends 2 away from the leave point, beyond the reach of 0.65, is tried again; one that
// ends 0.5 away removes the client.
void StoreClient::OnShopLeft() {
    // Someone who was shut in on the way waits to be let out, rather than vanishing in the aisle.
    if (DistanceTo(*leavePoint) > kSpotReach) {
        Rethink();
    } else {
        walkingClient->DestroyMe();
    }
}

void StoreClient::OnDestroyed() {
    if (ClientManager* manager = ClientManager::TryInstance()) manager->Forget(*this);
}

}  // namespace tallowin
