/*
 * Carries a delivery from its order to its tanker, with one templated body for fuel and cleaning
 * fluid. StartOrder sets the countdown, FrameTick or SpeedupCurrentOrder brings it to its end, and
 * EndCurrentOrder asks the derived class's Dispatch for a tanker. The order stays current while
 * that tanker is on the road, until RegisterCompletedDelivery frees the manager.
 */
#include "game/gas_station/supply_orders.h"

#include <cmath>

#include "engine/scene/time.h"
#include "game/gas_station/fuel_cistern.h"
#include "game/gas_station/fuel_supply.h"
#include "game/gas_station/tanker.h"
#include "game/gas_station/washing.h"
#include "platform/log.h"

namespace tallowin {

template <class Derived, class Order>
void SupplyOrdersManager<Derived, Order>::StartOrder(const Order& newOrder) {
    order = &newOrder;
    remainTime = newOrder.GetRandomDeliveryTime();
    lastRemainTimeSave = remainTime;
    OnOrderStarted.Raise();
}

template <class Derived, class Order>
void SupplyOrdersManager<Derived, Order>::FrameTick() {
    // With the tanker on the road the order is still set but its time is 0; this test keeps it
    // from being dispatched again on the next frame.
    if (!order || remainTime <= 0) return;
    remainTime -= Time::Delta();
    // From a checkpoint at 95 the next is taken on the first frame below 85.
    if (std::abs(remainTime - lastRemainTimeSave) > kCheckpointSpacing) lastRemainTimeSave = remainTime;
    if (remainTime <= 0) EndCurrentOrder();
}

template <class Derived, class Order>
void SupplyOrdersManager<Derived, Order>::SpeedupCurrentOrder() {
    remainTime = 0;
    EndCurrentOrder();
}

template <class Derived, class Order>
void SupplyOrdersManager<Derived, Order>::EndCurrentOrder() {
    if (!order) return;
    if (!Dispatch(*order)) {
        // Nothing will come: the manager is free for another order.
        RegisterCompletedDelivery();
        remainTime = 0;
        OnOrderEnded.Raise();
        return;
    }
    // Listeners run before tankerOnRoad is set: they still find the order in CurrentOrder() and
    // TankerOnRoad() false. After a refused dispatch they find no order.
    OnOrderEnded.Raise();
    remainTime = 0;
    tankerOnRoad = true;
    lastRemainTimeSave = 0;
}

template <class Derived, class Order>
void SupplyOrdersManager<Derived, Order>::RegisterCompletedDelivery() {
    tankerOnRoad = false;
    order = nullptr;
    lastRemainTimeSave = remainTime;
}

// The template's bodies are visible only in this .cpp, so another kind of order needs its own line
// here to link.
template class SupplyOrdersManager<FuelOrdersManager, FuelOrderData>;
template class SupplyOrdersManager<CleaningFluidOrdersManager, CleaningFluidOrderData>;

bool FuelOrdersManager::Dispatch(const tallowin::FuelOrderData& ended) {
    auto* cisterns = CisternsManager::TryInstance();
    FuelCistern* cistern = cisterns ? cisterns->FindCisternWithFuelType(ended) : nullptr;
    auto* tankers = TankersManager::TryInstance();
    // A fuel with no cistern cannot be delivered: the order is dropped rather than left for ever on the road.
    if (!cistern || !tankers) {
        Log::Error("No cistern takes the fuel of delivery {}", ended.productId);
        return false;
    }
    tankers->CreateTankerAndStartHisMoveToCistern(*cistern, ended);
    return true;
}

bool CleaningFluidOrdersManager::Dispatch(const tallowin::CleaningFluidOrderData& ended) {
    // The station drawn decides only where the filler drives: what it pours goes to an amount all
    // stations share.
    auto* stations = WashingStationsManager::TryInstance();
    WashingStation* station = stations ? stations->GetWashingStation() : nullptr;
    auto* tankers = TankersManager::TryInstance();
    if (!station || !tankers) {
        Log::Error("No washing station takes cleaning-fluid delivery {}", ended.productId);
        return false;
    }
    tankers->CreateWashingStationFillerAndStartHisMoveToWashingStation(*station, ended);
    return true;
}

}  // namespace tallowin
