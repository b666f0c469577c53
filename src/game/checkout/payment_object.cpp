/*
 * Decides when a held-out payment may be tapped, and passes the tap on to the client who pays.
 * Init binds the client and, if the player is the one to serve, arms the object after a delay. A
 * tap marks it taken, disarms it and reports the payment by its type.
 */
#include "game/checkout/payment_object.h"

#include "engine/render/outline.h"
#include "engine/tween/tween.h"
#include "game/checkout/checkout.h"
#include "game/clients/store_client.h"
#include "game/core/game_manager.h"
#include "platform/log.h"

namespace tallowin {
namespace {

// For the client to hold it out.
constexpr float kOfferDelay = 1;
constexpr float kCashShrinkTime = 0.3f;
constexpr float kCashGoneTime = 0.4f;

const char* TruthText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void PaymentObject::Init(StoreClient& client, bool isMobile) {
    storeClient = client;
    isMobilePayment = isMobile;
    DisableInteraction();

    const Checkout* checkout = client.checkout.Get();
    // Both of these are false when the client has no checkout.
    const bool hasNoWorker = checkout && !checkout->IsOccupiedByWorker();
    const bool isServed = checkout && checkout->CurrentClient == storeClient;
    Log::Info(
        "PAYMENT OBJECT \nisMobilePayment: {}\n!checkout.IsOccupiedByWorker: {}\n"
        "checkout.CurrentClient == storeClient: {}",
        TruthText(isMobilePayment), TruthText(hasNoWorker), TruthText(isServed));
    // At a checkout the player may take the payment only if no worker is there and this client is
    // being served; a mobile payment skips both tests.
    if (!isMobilePayment && !(hasNoWorker && isServed)) return;

    GameManager::Instance().DelayedAction(kOfferDelay, [self = Ref(*this)] {
        // Checked again because, during the delay, the object may have gone or a worker may have
        // stepped in.
        if (self && !self->IsTakenByWorker()) self->EnableInteraction();
    });
}

bool PaymentObject::IsTakenByWorker() const {
    return !isMobilePayment && storeClient && storeClient->checkout && storeClient->checkout->IsOccupiedByWorker();
}

void PaymentObject::EnableInteraction() {
    if (!taken) SetTappable(true);
}

void PaymentObject::DisableInteraction() {
    SetTappable(false);
}

void PaymentObject::OnInteractionAction(InteractionSystem& /*system*/) {
    if (!CanInteract || !storeClient) return;
    // Set before anything else, so that a delayed EnableInteraction cannot arm the object again.
    taken = true;
    DisableInteraction();

    // A card is handed on whole; only cash shrinks and is destroyed here.
    if (PaymentType == CheckoutType::Card) return storeClient->PayByCard(Object());
    Tween::Scale(*this, Vec3{}, kCashShrinkTime);
    // Waits longer than the shrinking takes, 0.4 against 0.3, so the cash is not removed in
    // mid-tween.
    GameManager::Instance().DelayedAction(kCashGoneTime, [cash = Ref(Object())] {
        if (cash) cash->Destroy();
    });
    storeClient->PayByCash(isMobilePayment);
}

}  // namespace tallowin
