/*
 * Lets a single tap report the scan to the client bound by Init, and disarms the band before
 * reporting so that it cannot repeat.
 */
#include "game/checkout/gym_band_object.h"

#include "engine/render/outline.h"
#include "game/clients/store_client.h"

namespace tallowin {

void GymBandObject::OnSpawned() {
    SetTappable(false);
}

void GymBandObject::Init(StoreClient& client) {
    storeClient = client;
    SetTappable(true);
}

void GymBandObject::OnInteractionAction(InteractionSystem& /*system*/) {
    if (!CanInteract || !storeClient) return;
    SetTappable(false);
    storeClient->OnGymBandScanned();
}

}  // namespace tallowin
