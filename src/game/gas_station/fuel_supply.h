// What the gas station can order: fuel and cleaning-fluid deliveries, and the supply licences that list the fuel
// deliveries. No supply licence is ever owned yet, and nothing of this is saved.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "game/catalogue/license_data.h"
#include "game/core/singleton.h"

namespace tallowin {

class CleaningFluidType;
class FuelSupplyLicenseData;
class FuelType;

class FuelOrderData : public GeneralProduct {
public:
    const FuelType* fuelType = nullptr;
    std::string fuelName;
    float capacity = 100;
    std::string producerName;
    float minDeliveryTime = 60;
    float maxDeliveryTime = 120;
    std::string descriptionKey;
    // The licence it was last found in; set as the orders are gathered.
    mutable const FuelSupplyLicenseData* License = nullptr;

    // Whole units, cut toward zero.
    int Capacity() const { return static_cast<int>(capacity); }
    std::string GetName() const override;
    std::string GetDescription() const;
    std::string GetProducerName() const { return producerName; }
    float GetRandomDeliveryTime() const;
};

class CleaningFluidOrderData : public GeneralProduct {
public:
    const CleaningFluidType* cleaningFluidType = nullptr;
    std::string orderName;
    std::string description;
    float capacity = 100;
    float minDeliveryTime = 60;
    float maxDeliveryTime = 120;

    int Capacity() const { return static_cast<int>(capacity); }
    std::string GetName() const override;
    std::string GetDescription() const;
    float GetRandomDeliveryTime() const;
};

class FuelSupplyLicenseData : public LicenseData {
public:
    FuelSupplyLicenseData() { nameLocalizationKey = "UI_FUEL_SUPPLY_LICENSE"; }

    std::string GetName() const override { return "UI_FUEL_SUPPLY_LICENSE"; }
    bool IsUnlocked() const override { return false; }
    void SetUnlocked() const override {}
    void Unlock() const override;
};

// Each fuel that some licence's deliveries bring, in the order the licences list them.
std::vector<const FuelType*> FuelTypesOf(const std::vector<const FuelSupplyLicenseData*>& licenses);

class FuelSupplyManager : public Singleton<FuelSupplyManager> {
public:
    std::vector<const FuelSupplyLicenseData*> LicensedFuelSupplies;

    static inline Event<> LicenseUnlocked;
    static inline Event<const FuelType&> NewCisternUnlocked;

    void OnCreated() override;

    // By product id; the first licence to list an id wins.
    const std::map<int, const FuelOrderData*>& FuelSuppliesMap() const { return fuelSuppliesMap; }
    const std::vector<const FuelType*>& FuelTypes() const { return fuelTypes; }
    // Every order of every licence in list order, twice if listed twice.
    std::vector<const FuelOrderData*> GetAllFuelOrderDatas() const;
    std::vector<const FuelOrderData*> LoadAllOrderProducts() const { return GetAllFuelOrderDatas(); }
    void UnlockLicense(const FuelSupplyLicenseData& license);

private:
    void BuildTables();

    std::map<int, const FuelOrderData*> fuelSuppliesMap;
    std::vector<const FuelType*> fuelTypes;
};

}  // namespace tallowin
