// The lorry that brings a delivery: along its path to a cistern or a washing station, a stop to pour, and away out of
// town, where it is taken from the world.
#pragma once

#include <functional>
#include <vector>

#include "game/core/singleton.h"
#include "game/gas_station/path_vehicle.h"

namespace tallowin {

class CleaningFluidOrderData;
class FuelCistern;
class FuelOrderData;
class FuelType;
class WashingStation;

// The stage others ask about; the manager's queries treat the first two as incoming.
enum class TankerState { MovingToTarget, Tanking, MovingOutCity };
// Which leg is being driven, and so what OnPathEnd does at its end: pour, or leave the world.
enum class TankerDestination { Target, OutOfCity };

// One class serves both kinds of delivery. Which StartMove method was called fixes the kind for
// the tanker's whole life.
class Tanker : public systems::Vehicle {
public:
    // At a washing station, how long the pouring takes.
    static constexpr float kStationPourTime = 10;

    TankerState State = TankerState::MovingToTarget;

    void StartMoveToCistern(FuelCistern& cistern, const FuelOrderData& order);
    void StartMoveToWashingStation(WashingStation& station, const CleaningFluidOrderData& order);
    void StartMoveOutOfCity();
    // The fuel side's way out of Tanking; at a washing station PourAtStation makes the same move
    // itself.
    void OnEndFillingCistern() { StartMoveOutOfCity(); }

    // Null for a tanker that was sent to a washing station.
    const FuelType* CisternFuelType() const;

protected:
    void OnPathEnd() override;

private:
    void SetOut(Ref<SplinePath> path);
    Routine PourAtStation();

    TankerDestination tankerDestination = TankerDestination::Target;
    Ref<FuelCistern> fuelCistern;
    // Not owned: the order's data must outlive the pouring, as it is read only on arrival.
    const FuelOrderData* fuelOrderData = nullptr;
    Ref<WashingStation> washingStation;
    const CleaningFluidOrderData* cleaningFluidOrderData = nullptr;
};

class TankersManager : public Singleton<TankersManager> {
public:
    using TankerPrefab = std::function<Tanker&()>;

    // Both makers must be set before the first delivery of their kind, since calling an empty
    // std::function throws.
    TankerPrefab tankerPrefab;
    TankerPrefab washingStationFillerPrefab;

    void CreateTankerAndStartHisMoveToCistern(FuelCistern& cistern, const FuelOrderData& order);
    void CreateWashingStationFillerAndStartHisMoveToWashingStation(WashingStation& station,
                                                                   const CleaningFluidOrderData& order);
    void DestroyTanker(Tanker& tanker);
    void DestroyWashingStationFiller(Tanker& filler);

    bool HasAnyTankerIncomingOrTankingCistern() const;
    bool HasAnyTankerIncomingOrTankingCisternWithFuelType(const FuelType* fuelType) const;
    bool HasAnyWashingStationFillerIncomingOrTanking() const;

    // Includes tankers already leaving town, so a list that is not empty does not mean a delivery
    // is coming.
    const std::vector<Ref<Tanker>>& Tankers() const { return tankers; }
    const std::vector<Ref<Tanker>>& WashingStationFillers() const { return washingStationFillers; }

private:
    // Fuel tankers and station fillers are kept apart, so each query looks at its own kind alone.
    std::vector<Ref<Tanker>> tankers;
    std::vector<Ref<Tanker>> washingStationFillers;
};

}  // namespace tallowin
