// Buying the workshop: it opens for good, and clients with vehicles to repair start to come.
#pragma once

#include "game/services/store_service.h"

namespace tallowin {

class WorkshopStoreService : public StoreService {
public:
    bool CanRun() const override { return true; }
    void StartService() override;
    void StopService() override;
    // Clears the screens away, and shows the door rolling up.
    void PlayUnlockSequence() override;
};

}  // namespace tallowin
