// The two jobs that clear the floor of delivery boxes. Both leave alone the one in the player's hands.
#pragma once

#include "game/services/store_service.h"

namespace tallowin {

class MoveCardboxesToWarehouse : public StoreService {
public:
    bool CanRun() const override;
    void StartService() override;
};

class RemoveEmptyCardboxesService : public StoreService {
public:
    bool CanRun() const override;
    void StartService() override;
};

}  // namespace tallowin
