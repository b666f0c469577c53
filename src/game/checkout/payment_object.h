// The cash or the card in a paying client's hand. A tap takes it. Environment makes them.
#pragma once

#include "game/clients/checkout_type.h"
#include "game/interaction/interactable.h"

namespace tallowin {

class StoreClient;

class PaymentObject : public OutlinedInteractable {
public:
    CheckoutType PaymentType = CheckoutType::Cash;

    // A mobile payment goes from hand to hand, away from any checkout.
    void Init(StoreClient& client, bool isMobile);
    // Does nothing once the payment has been taken.
    void EnableInteraction();
    void DisableInteraction();

    void OnInteractionAction(InteractionSystem& system) override;

private:
    bool IsTakenByWorker() const;

    Ref<StoreClient> storeClient;
    bool isMobilePayment = false;
    bool taken = false;
};

}  // namespace tallowin
