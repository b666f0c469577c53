/*
 * Drives a delivery lorry through two legs, in to a cistern or washing station and out of town,
 * with a stop to pour between them. TankersManager spawns it, lists it and starts the first leg;
 * SetOut starts each leg and OnPathEnd decides what follows its end. A cistern takes over the
 * pouring and must send the lorry on, while at a station the lorry's own routine does both. The
 * end of the second leg takes it off its list and destroys it.
 */
#include "game/gas_station/tanker.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/gas_station/fuel_cistern.h"
#include "game/gas_station/fuel_supply.h"
#include "game/gas_station/supply_orders.h"
#include "game/gas_station/washing.h"

namespace tallowin {

void Tanker::SetOut(Ref<SplinePath> path) {
    // Both legs pass through here, so obstacle checks and the path-end listener, which OnPathEnd
    // switches off at the stop, are on again for the way out.
    SetFollowedPath(path);
    StartMoveNextFrame(/*withObstacleChecks=*/true);
    ListenForPathEnd(true);
}

void Tanker::StartMoveToCistern(FuelCistern& cistern, const FuelOrderData& order) {
    // Only the cistern is set, never a station as well; the later steps tell a fuel tanker from a
    // station filler by this reference.
    fuelCistern = cistern;
    fuelOrderData = &order;
    State = TankerState::MovingToTarget;
    tankerDestination = TankerDestination::Target;
    SetOut(cistern.InTankerPath);
}

void Tanker::StartMoveToWashingStation(WashingStation& station, const CleaningFluidOrderData& order) {
    washingStation = station;
    cleaningFluidOrderData = &order;
    State = TankerState::MovingToTarget;
    tankerDestination = TankerDestination::Target;
    SetOut(station.InSpline);
}

void Tanker::StartMoveOutOfCity() {
    // From here on Incoming no longer counts this tanker, though it stays on its list until the
    // way out is driven.
    State = TankerState::MovingOutCity;
    tankerDestination = TankerDestination::OutOfCity;
    if (fuelCistern) {
        SetOut(fuelCistern->OutTankerPath);
    } else if (washingStation) {
        SetOut(washingStation->OutSpline);
    }
}

const FuelType* Tanker::CisternFuelType() const {
    return fuelCistern ? fuelCistern->fuelType : nullptr;
}

void Tanker::OnPathEnd() {
    // Comes first, so that it cannot undo the listening that SetOut turns on for the next leg.
    ListenForPathEnd(false);
    if (tankerDestination == TankerDestination::Target) {
        StopMove();
        SetCheckObstacles(false);
        State = TankerState::Tanking;
        if (fuelCistern && fuelOrderData) {
            // Nothing here moves the tanker on after this; it stands in Tanking until
            // OnEndFillingCistern or StartMoveOutOfCity is called.
            fuelCistern->StartFilling(*this, *fuelOrderData);
        } else {
            StartRoutine(PourAtStation());
        }
        return;
    }
    auto& tankers = TankersManager::Instance();
    // Each kind must go back through the method for its own list, or a reference to it would stay
    // on the other.
    if (fuelCistern) {
        tankers.DestroyTanker(*this);
    } else {
        tankers.DestroyWashingStationFiller(*this);
    }
}

Routine Tanker::PourAtStation() {
    co_await Seconds(kStationPourTime);
    // The order is closed before the fluid is added, so listeners to CleaningFluidAmountChanged
    // already find the manager free for another delivery.
    if (auto* orders = CleaningFluidOrdersManager::TryInstance()) orders->RegisterCompletedDelivery();
    if (auto* stations = WashingStationsManager::TryInstance(); stations && cleaningFluidOrderData) {
        if (cleaningFluidOrderData->cleaningFluidType) {
            stations->IncreaseCleaningFluidAmount(cleaningFluidOrderData->cleaningFluidType->productId,
                                                  cleaningFluidOrderData->Capacity());
        }
    }
    WashingStationsManager::WashingStationEndFilling.Raise();
    StartMoveOutOfCity();
}

void TankersManager::CreateTankerAndStartHisMoveToCistern(FuelCistern& cistern, const FuelOrderData& order) {
    Tanker& tanker = Scene::Spawn([this]() -> Tanker& { return tankerPrefab(); });
    // Listed before it sets out, and with State starting as MovingToTarget, so the queries below
    // count it at once.
    tankers.emplace_back(tanker);
    tanker.StartMoveToCistern(cistern, order);
}

void TankersManager::CreateWashingStationFillerAndStartHisMoveToWashingStation(WashingStation& station,
                                                                               const CleaningFluidOrderData& order) {
    Tanker& filler = Scene::Spawn([this]() -> Tanker& { return washingStationFillerPrefab(); });
    washingStationFillers.emplace_back(filler);
    filler.StartMoveToWashingStation(station, order);
}

void TankersManager::DestroyTanker(Tanker& tanker) {
    // The reference leaves the list before the object is destroyed, so the list is not left
    // pointing at a tanker that is gone.
    std::erase_if(tankers, [&](const Ref<Tanker>& each) { return each.Get() == &tanker; });
    tanker.Object().Destroy();
}

void TankersManager::DestroyWashingStationFiller(Tanker& filler) {
    std::erase_if(washingStationFillers, [&](const Ref<Tanker>& each) { return each.Get() == &filler; });
    filler.Object().Destroy();
}

namespace {

bool Incoming(const Ref<Tanker>& tanker) {
    // Counts a tanker on its way in or pouring; an empty reference counts as none.
    return tanker && tanker->State != TankerState::MovingOutCity;
}

}  // namespace

bool TankersManager::HasAnyTankerIncomingOrTankingCistern() const {
    return std::ranges::any_of(tankers, Incoming);
}

// With one tanker pouring fuel A and another leaving after fuel B, this is true for A and false
// for B. Incoming is tested first, so an empty reference is never followed.
bool TankersManager::HasAnyTankerIncomingOrTankingCisternWithFuelType(const FuelType* fuelType) const {
    return std::ranges::any_of(
        tankers, [fuelType](const Ref<Tanker>& each) { return Incoming(each) && each->CisternFuelType() == fuelType; });
}

bool TankersManager::HasAnyWashingStationFillerIncomingOrTanking() const {
    return std::ranges::any_of(washingStationFillers, Incoming);
}

}  // namespace tallowin
