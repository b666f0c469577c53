// The one running delivery of fuel, and the one of cleaning fluid: a countdown, then a tanker on the road until it
// has poured. Twins, sharing one body. Nothing of a delivery is saved.
#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "game/core/singleton.h"

namespace tallowin {

class CleaningFluidOrderData;
class FuelOrderData;

template <class Derived, class Order>
class SupplyOrdersManager : public Singleton<Derived> {
public:
    Event<> OnOrderStarted;
    Event<> OnOrderEnded;

    // The running order: counting down, or with its tanker on the road. Null when idle.
    const Order* CurrentOrder() const { return order; }
    float RemainTime() const { return remainTime; }
    bool TankerOnRoad() const { return tankerOnRoad; }
    // Counting down; false again once the tanker is sent.
    bool HasActiveOrder() const { return order && remainTime > 0; }

    void StartOrder(const Order& newOrder);
    // Sends the tanker now.
    void SpeedupCurrentOrder();
    void EndCurrentOrder();
    // The delivery has been poured.
    void RegisterCompletedDelivery();
    void Save() { lastRemainTimeSave = remainTime; }
    // Empty by design: there is no saved delivery to pick up again.
    void Init() {}

    void FrameTick() override;

protected:
    // Sends a tanker with the order; false when there is nowhere to deliver it.
    virtual bool Dispatch(const Order& ended) = 0;

private:
    // Checkpoints no closer than this.
    static constexpr float kCheckpointSpacing = 10;

    const Order* order = nullptr;
    float remainTime = 0;
    float lastRemainTimeSave = 0;
    bool tankerOnRoad = false;
};

class FuelOrdersManager : public SupplyOrdersManager<FuelOrdersManager, tallowin::FuelOrderData> {
public:
    const tallowin::FuelOrderData* FuelOrderData() const { return CurrentOrder(); }
    void StartFuelOrder(const tallowin::FuelOrderData& order) { StartOrder(order); }

protected:
    bool Dispatch(const tallowin::FuelOrderData& ended) override;
};

class CleaningFluidOrdersManager : public SupplyOrdersManager<CleaningFluidOrdersManager, CleaningFluidOrderData> {
public:
    // What the shop offers.
    std::vector<const tallowin::CleaningFluidOrderData*> cleaningFluidOrdersData;

    const tallowin::CleaningFluidOrderData* CleaningFluidOrderData() const { return CurrentOrder(); }
    const std::vector<const tallowin::CleaningFluidOrderData*>& CleaningFluidOrdersData() const {
        return cleaningFluidOrdersData;
    }

protected:
    bool Dispatch(const tallowin::CleaningFluidOrderData& ended) override;
};

}  // namespace tallowin
