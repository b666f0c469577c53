// The forecourt's car wash: its stations, the cleaning fluid that a wash uses, and the wash's price. Cleaning-fluid
// stock is not kept: a fluid always reads as empty, so no station is ever available.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/tween/spline_path.h"
#include "game/catalogue/general_product.h"
#include "game/core/singleton.h"
#include "game/interaction/interactable.h"

namespace tallowin {

class ClientCar;

class CleaningFluidType : public GeneralProduct {
public:
    float maxCapacity = 100;
    std::string nameLocalizedString;
    std::string unitLocalizedString;
    float MarketPrice = 2.99f;
    float PremiumPriceFactor = 1.01f;

    static inline Event<const CleaningFluidType&> MarketPriceChanged;

    virtual ~CleaningFluidType() = default;

    int Id() const { return productId; }
    float MaxCapacity() const { return maxCapacity; }
    std::string LocalizedName() const;
    std::string LocalizedUnit() const;
    std::string GetName() const override { return LocalizedName(); }
    float MyStorePrice() const;
    void SetMyStorePrice(float price) const;

    // No stock is kept: a fluid is always empty, and deliveries and washes change nothing.
    virtual float GetAmount() const { return 0; }
    virtual void AddAmount(float /*amount*/) const {}
    virtual void DecreaseAmount(float /*amount*/) const {}
};

class WashingStation : public Interactable {
public:
    Ref<SplinePath> InSpline;
    Ref<SplinePath> OutSpline;
    Ref<SceneObject> NpcUsePosition;
    Ref<SceneObject> NpcNeedHelpPosition;
    Ref<SceneObject> CenterPoint;
    float AutoWashingDuration = 8;

    bool IsOccupied() const { return isOccupied; }
    // Active, free, and with fluid in the first fluid type.
    bool IsAvailable() const;
    void SetIncomingClientCar() { isOccupied = true; }
    void Release() { isOccupied = false; }

    void OnInteractionAction(InteractionSystem& /*system*/) override {}

private:
    bool isOccupied = false;
};

class WashingStationsManager : public Singleton<WashingStationsManager> {
public:
    Ref<SceneObject> washingStationsContainer;
    std::vector<const CleaningFluidType*> cleaningFluidTypes;

    static inline Event<const CleaningFluidType&> CleaningFluidAmountChanged;
    static inline Event<> WashingStationEndFilling;

    void OnCreated() override;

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
