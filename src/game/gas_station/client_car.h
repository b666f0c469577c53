// The gas station's customers: a car that drives to a pump or a washing station, whose driver serves himself or waits
// for the player's help, pays, and drives out of town. Nothing in ordinary play sends one.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/color.h"
#include "game/clients/car_client.h"
#include "game/clients/mobile_payer.h"
#include "game/core/singleton.h"
#include "game/gas_station/fueling_minigame.h"
#include "game/gas_station/help_types.h"
#include "game/gas_station/path_vehicle.h"

namespace tallowin {

class FuelCistern;
class FuelFiller;
class FuelType;
class GasPump;
class MeshRenderer;
class StoreClient;
class Texture;
class WashingStation;

enum class ClientCarDestination { GasPump, OutOfCity, WashingStation };

class ClientCar : public systems::Vehicle {
public:
    struct Context {
        Ref<GasPump> TargetGasPump;
        Ref<WashingStation> TargetWashingStation;
        Color CarColor;
        // The driver asks the player.
        bool ClientNeedHelp = false;
        // The driver waits for help however long it takes.
        bool RequiredHelp = false;
    };

    // How long a driver waits for help, and then how often he looks again while the player is at it.
    static constexpr float kHelpPatience = 120;
    static constexpr float kHelpRecheck = 3;
    // How far the player may walk from a pump with its pistol, and from a station with its gun.
    static constexpr float kPistolReach = 3.5f;
    static constexpr float kWashingGunReach = 5;
    // Off the fuel or the fluid at each wash.
    static constexpr int kWashFluidStep = 10;

    Ref<SceneObject> getInOutPoint;
    Ref<MeshRenderer> bodyRenderer;
    int bodyMaterialIndex = 0;
    Ref<FuelFiller> fuelFiller;
    std::shared_ptr<Texture> dirtTexture;

    const FuelType* WantedFuelType = nullptr;
    Ref<FuelCistern> WantedCistern;
    const FuelType* FuelUpFuelType = nullptr;
    float FueledFuelAmount = 0;
    float FueledFuelPrice = 0;
    bool FuelingHelpDone = false;
    bool PlayerIsWhileHelping = false;
    bool DidWashing = false;

    GasPump* TargetGasPump() const { return context.TargetGasPump.Get(); }
    WashingStation* TargetWashingStation() const { return context.TargetWashingStation.Get(); }
    StoreClient* Driver() const { return storeClient.Get(); }
    bool IsDirty() const { return dirty; }

    void Initialize(const Context& newContext);
    void StartMoveToTarget();
    void SetBodyColor(Color color);
    void SetIsDirty(bool value);
    void SetTargetGasPump(GasPump& pump);
    void SetTargetWashingStation(WashingStation& station);
    void RegisterFuelingHelp() { FuelingHelpDone = true; }
    void OnPutInFuelingPistolToFuelFiller();
    void OnPlayerHelpFuelingComplete(const FuelingFinishContext& done);
    void OnPlayerHelpWashingComplete();
    void OnMobilePaymentDone();
    bool GoGetInCarAndDriveOutCity();
    // GoGetInCarAndDriveOutCity now, and again every second until the driver sets out.
    void GoBackToCar();
    void DelayedAction(float seconds, std::function<void()> action);
    void StartWaitForHelpRoutine();
    void StopWaitForHelpRoutine();

    void OnDestroyed() override;

protected:
    void OnPathEnd() override;

private:
    void GetOut();
    void OnArrivedAtPump();
    void OnArrivedAtWashingStation();
    void OnPumpTapped();
    void OnStationTapped();
    void SettleFuelPrice(const FuelingFinishContext& done);
    void LeaveLater(float seconds);
    void DriveOut();
    Routine WaitForHelp();
    Routine AfterDelay(float seconds, std::function<void()> action);

    Context context;
    ClientCarDestination clientCarDestination = ClientCarDestination::GasPump;
    Ref<StoreClient> storeClient;
    bool clientIn = true;
    bool dirty = false;
    MaterialPtr paint;
    RoutineHandle waitForHelpRoutine;
};

// Pays the player for what he did at the car, from hand to hand, or at a checkout for what he took himself; and
// takes the driver back to the car when he is done.
class CarDriver : public Component, public IMobilePayer, public ICarClient {
public:
    Ref<ClientCar> car;

    bool TryBookMobilePayment(const std::function<void()>& onBooked) override;
    float CheckoutBill() const override;
    bool BillIsForFuel() const override;
    void WalkBackToCar() override;
};

class ClientCarSpawner : public Component {
public:
    using CarPrefab = std::function<ClientCar&()>;

    std::vector<CarPrefab> carsPrefabs;
    std::vector<Color> Colors;
    Ref<SceneObject> SpawnParent;
    Ref<SceneObject> SpawnPoint;

    const std::vector<Ref<ClientCar>>& ClientCars() const { return clientCars; }
    // Null when there is no car to make.
    ClientCar* SpawnRandomClientCar();
    ClientCar& SpawnClientCar(const CarPrefab& prefab);
    void RemoveClientCar(ClientCar& car);
    void DestroyClientCar(ClientCar& car);

private:
    std::vector<Ref<ClientCar>> clientCars;
};

class ClientCarManager : public Singleton<ClientCarManager> {
public:
    using HelpTypes = tallowin::HelpTypes;

    Ref<tallowin::ClientCarSpawner> ClientCarSpawner;
    bool forceGasPumpFuelType = false;
    const FuelType* forcedGasPumpFuelType = nullptr;
    bool forceRequireHelp = false;
    float BaseSpawnTime = 60;
    float RandomSpawnTime = 60;

    void OnCreated() override;
    void OnFirstFrame() override { ResetNextSpawnTimeout(); }
    void ResetNextSpawnTimeout();

    // No rule yet decides when a car comes: these send none.
    void SpawnClients();
    bool TryGenerateNewClient() { return false; }
    bool GenerateNewClient() { return false; }

    bool TrySpawnCarGoingToGasPump(GasPump* pump, Color color, bool needHelp);
    bool TrySpawnCarGoingToWashingStation(WashingStation* station, Color color, bool needHelp);
    // The free pump of the highest level, or null.
    GasPump* GetTargetGasPump() const;
    void DestroyClientCar(ClientCar& car);

    bool AllowSpawning() const { return allowSpawning; }

private:
    bool TrySpawn(const ClientCar::Context& context);

    float nextSpawnTimeout = 0;
    double lastClientSpawnTime = -1;
    bool allowSpawning = false;
};

}  // namespace tallowin
