/*
 * Takes a client from choosing a checkout to being served. TryGoToCheckout joins a queue,
 * HandleCheckoutQueueReached then waits, starts the sale or tries again, and MoveInQueue sends the
 * client on to another spot. The fields checkout, queueSpot and beingServed carry the state
 * between them.
 */
#include "game/checkout/checkout.h"
#include "game/clients/client_beats.h"
#include "game/clients/client_manager.h"
#include "game/clients/client_model.h"
#include "game/clients/store_client.h"
#include "game/clients/walking_client.h"
#include "game/core/localization_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/store/shop_product.h"

namespace tallowin {
namespace {

constexpr float kQueueTurnTime = 0.5f;

}  // namespace

void StoreClient::TryGoToCheckout() {
    LeaveQueue();
    if (!ClientManager::Instance().GoToCheckout(*this)) HandleCannotGoToCheckout();
}

// The client joins the queue only once the walk has begun, so a false result leaves no half-taken
// place.
bool StoreClient::GoToCheckout(Checkout& ch) {
    SceneObject* spot = ch.GetNextQueuePosition();
    if (!spot) return false;
    clientModel->Init(/*showShoppingBag=*/false);
    if (!WalkTo(*spot, ClientDestionation::Checkout)) return false;

    ch.AddToQueue(*this);
    checkout = ch;
    queueSpot = spot;
    return true;
}

void StoreClient::HandleCannotGoToCheckout() {
    // With maxTries at 3 and a count from zero, three failures bring CLIENT_INFO_1, CLIENT_INFO_2
    // and CLIENT_INFO_1, each with a new try after nextTryTimeout; the fourth shows CLIENT_INFO_0
    // and the client leaves.
    if (currentTriess >= maxTries) {
        ShowFailureInfo(LocalizationManager::GetLocalizedString("CLIENT_INFO_0"), kComplaintTime);
        ClientManager::Instance().LeaveShop(*this);
        return;
    }

    ++currentTriess;
    clientModel->PlayIdle();
    const std::string_view complaint = currentTriess % 2 == 1 ? "CLIENT_INFO_1" : "CLIENT_INFO_2";
    ShowFailureInfo(LocalizationManager::GetLocalizedString(complaint), kComplaintTime);
    ScheduleNextAction(nextTryTimeout);
}

bool StoreClient::MoveInQueue(SceneObject& pos) {
    // Someone further back has left; arriving a second time would start the sale again.
    if (beingServed) return false;

    queueSpot = pos;
    if (WalkTo(pos, ClientDestionation::Checkout)) return true;
    LosePlaceInQueue();
    return false;
}

// Someone who is cut off from their spot would hold up the queue for good, and with it the end of the day. They look
// for a checkout afresh instead.
void StoreClient::LosePlaceInQueue() {
    // The client keeps its checkout until LeaveQueue runs, which TryGoToCheckout does first.
    ScheduleNextAction(nextTryTimeout);
}

void StoreClient::LeaveQueue() {
    if (const Ref<Checkout> left = std::exchange(checkout, nullptr)) left->RemoveFromQueue(*this);
}

void StoreClient::HandleCheckoutQueueReached() {
    clientModel->PlayIdle();
    if (!checkout || DistanceTo(*queueSpot) > kSpotReach) {
        LosePlaceInQueue();
    } else if (checkout->CheckCanCheckout(*this)) {
        StartRoutine(StartCheckout());
    } else {
        StandLike(checkout->GetQueuePosition());
    }
}

// Copies only the point's rotation, not its position.
Tween StoreClient::StandLike(const SceneObject& point) {
    Tween::LocalRotate(Pivot, Vec3{}, kQueueTurnTime);
    return walkingClient->TurnTo(point.Rotation(), kQueueTurnTime);
}

Routine StoreClient::StartCheckout() {
    // A pending action could otherwise walk the client away in mid-sale. beingServed is set before
    // the checkout hears of it, so a MoveInQueue from there is refused.
    nextAction.Stop();
    beingServed = true;
    checkout->StartCheckout(*this);
    co_await StandLike(checkout->GetCheckoutPosition());
    co_await PlaceProducts();
}

Routine StoreClient::PlaceProducts() {
    for (const Ref<ShopProduct>& product : boughtProducts) checkout->AddProductToCheckout(*product);
    // This routine starts no payment for a client with goods; one without has nothing to scan, so
    // it waits for a current checkout and then pays.
    if (!boughtProducts.empty()) co_return;

    co_await Until([] { return InteractionSystem::Instance().CurrentCheckout() != nullptr; });
    StartPayment();
}

}  // namespace tallowin
