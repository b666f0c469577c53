// The box of a vehicle for sale. While it is open the vehicle hovers in front of the player, and the box is held low.
#pragma once

#include "engine/tween/tween.h"
#include "game/store/boxes/cardbox.h"

namespace tallowin {

class VehicleCardbox : public Cardbox {
public:
    void Init(const GeneralProduct& product, int count) override;
    void Open() override;
    void Close() override;

    std::vector<ActionData> GetAvailableActions(InteractionSystem& sourceContext) override;
    void PlaceItem(Shelf& shelf) override;
    void ThrowAway(Vec3 direction) override;

    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void ReleaseVehicle(ShopProduct& item);
    Routine LowerBox();
    void CloseAndHideVehicle(bool playCardboxMoveAnim);
    void MoveInHand(Vec3 position, Vec3 scale);
    void RefreshActions();

    bool whileOpenClose = false;
    Vec3 originScale{1};
};

}  // namespace tallowin
