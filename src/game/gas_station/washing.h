// The forecourt's car wash: its stations, the cleaning fluid that a wash uses, and the wash's price. Cleaning-fluid
// stock is not kept: a fluid always reads as empty, so no station is ever available.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/tween/spline_path.h"
#include "game/catalogue/product_data.h"
#include "game/core/singleton.h"
#include "game/gas_station/fuel_type.h"
#include "game/interaction/interactable.h"

namespace tallowin {

class ClientCar;
class ParticleSystem;
class PriceLabel;

class CleaningFluidType : public StationSupply<CleaningFluidType> {
public:
    static constexpr const char* kListPriceNote = "return default cleaninig fluid";

    float maxCapacity = 100;

    ~CleaningFluidType() override = default;

    float MaxCapacity() const { return maxCapacity; }

    // No stock is kept: a fluid is always empty, and deliveries and washes change nothing.
    virtual float GetAmount() const { return 0; }
    virtual void AddAmount(float /*amount*/) const {}
    virtual void DecreaseAmount(float /*amount*/) const {}
};

// The price of a wash, set by the player like any product's.
class WashingData : public ProductData {
public:
    static inline Event<> PriceChanged;

    std::string GetName() const override { return {}; }
    void SetMyStorePrice(float price) const override;
};

struct PricedItem;
// What the price screen needs of the wash.
PricedItem PricedWashing(const WashingData& washing);

class WashingStation : public Interactable {
public:
    // Sprays while the car stands in it.
    static constexpr float kAutoWashingRate = 300;
    // Sprays while the player's gun is on the car.
    static constexpr float kHandWashingRate = 50;

    Ref<SplinePath> InSpline;
    Ref<SplinePath> OutSpline;
    Ref<SceneObject> NpcUsePosition;
    Ref<SceneObject> NpcNeedHelpPosition;
    Ref<SceneObject> CenterPoint;
    float AutoWashingDuration = 8;
    Ref<ParticleSystem> WashingParticles;
    Ref<PriceLabel> priceLabel;
    Ref<SceneObject> washingGun;
    Ref<SceneObject> arrow;
    Ref<SceneObject> lowSupplyInfo;
    const WashingData* washingData = nullptr;

    bool IsOccupied() const { return isOccupied; }
    bool IsAutoWashingOn() const { return isAutoWashingOn; }
    // Active, free, and with fluid in the first fluid type.
    bool IsAvailable() const;

    // Never called by the start of the game.
    void Init();
    void SetIncomingClientCar() { isOccupied = true; }
    void Release() { isOccupied = false; }
    void SetEnablePlayerInteraction(bool flag) { CanInteract = flag; }
    void SetArrowActive(bool flag);
    void SetLowSupplyAmountInfoActive(bool flag);
    void UpdatePriceLabel();
    void UpdateLowSupplyInfoActive();
    void StartAutoWashing(ClientCar& car, std::function<void()> completed);
    void EndAutoWashing(const std::function<void()>& completed);
    void StartWashingByHand(ClientCar& car);
    void PickUpWashingGun();
    void ReleaseWashingGun();
    void AddOnPlayerInteraction(std::function<void()> action) { onPlayerInteraction.push_back(std::move(action)); }
    void ClearOnPlayerInteractionAction() { onPlayerInteraction.clear(); }
    void EnableWashingParticlesOnWashingToolHit();
    void DisableWashingParticlesOnWashingToolHit();

    void OnInteractionAction(InteractionSystem& system) override;
    void OnDestroyed() override;

private:
    Routine AutoWash(std::function<void()> completed);
    void Spray(float rate);

    bool isOccupied = false;
    bool isAutoWashingOn = false;
    Ref<ClientCar> clientCar;
    std::vector<std::function<void()>> onPlayerInteraction;
};

class WashingStationsManager : public Singleton<WashingStationsManager> {
public:
    Ref<SceneObject> washingStationsContainer;
    std::vector<const CleaningFluidType*> cleaningFluidTypes;

    static inline Event<const CleaningFluidType&> CleaningFluidAmountChanged;
    static inline Event<> WashingStationEndFilling;

    void OnCreated() override;
    // Sets every station up; never called by the start of the game.
    void Init();

    const std::vector<const CleaningFluidType*>& CleaningFluidTypes() const { return cleaningFluidTypes; }
    const std::vector<Ref<WashingStation>>& WashingStations() const { return washingStations; }
    // A random one; null when the forecourt has none.
    WashingStation* GetWashingStation() const;
    // By position in the fluid list; a position outside it holds nothing.
    float GetCleaningFluidAmount(int index) const;
    // By the fluid's product id; an id that no fluid has changes nothing.
    void IncreaseCleaningFluidAmount(int productId, int amount);
    void DecreaseCleaningFluidAmount(int productId, int amount);

private:
    const CleaningFluidType* FluidWithId(int productId) const;

    std::vector<Ref<WashingStation>> washingStations;
};

}  // namespace tallowin
