// The band on a gym visitor's wrist. At the checkout the player taps it to bill the machines that the visitor used.
#pragma once

#include "game/interaction/interactable.h"

namespace tallowin {

class StoreClient;

class GymBandObject : public OutlinedInteractable {
public:
    // Not tappable until the visitor holds it out.
    void OnSpawned();
    void Init(StoreClient& client);

    void OnInteractionAction(InteractionSystem& system) override;

private:
    Ref<StoreClient> storeClient;
};

}  // namespace tallowin
