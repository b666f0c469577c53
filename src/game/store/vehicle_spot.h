// The parking place of a vehicle for sale. It stands in the walled parking area, not in the store.
#pragma once

#include "game/core/layers.h"
#include "game/store/cupboard.h"

namespace tallowin {

class VehicleSpot : public Cupboard {
public:
    static constexpr LayerMask ParkingLotWallLayerMask = MaskOf(kParkingWallLayer);

    bool CheckInsideShop() const override { return CountWallsAround(ParkingLotWallLayerMask) == kSides; }
};

}  // namespace tallowin
