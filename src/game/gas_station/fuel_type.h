// A fuel that the gas station sells, and an upgrade that adds a pump for one. The player's own fuel price is not kept:
// every pump sells at the fuel's list price.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "game/catalogue/general_product.h"
#include "game/core/localization_manager.h"
#include "platform/log.h"

namespace tallowin {

class FuelSupplyLicenseData;

// What a fuel and a cleaning fluid share: a localized name and unit, and a list price that is the only one kept.
// Setting a price keeps nothing, but tells whoever shows it to look again.
template <class Derived>
class StationSupply : public GeneralProduct {
public:
    std::string nameLocalizedString;
    // A litre sign, say.
    std::string unitLocalizedString;
    float MarketPrice = 2.99f;
    float PremiumPriceFactor = 1.01f;

    static inline Event<const Derived&> MarketPriceChanged;

    int Id() const { return productId; }
    std::string LocalizedName() const { return LocalizationManager::GetLocalizedString(nameLocalizedString); }
    std::string LocalizedUnit() const { return LocalizationManager::GetLocalizedString(unitLocalizedString); }
    std::string GetName() const override { return LocalizedName(); }

    float MyStorePrice() const {
        Log::Info(Derived::kListPriceNote);
        return unitPrice;
    }
    void SetMyStorePrice(float /*price*/) const { MarketPriceChanged.Raise(static_cast<const Derived&>(*this)); }
};

class FuelType : public StationSupply<FuelType> {
public:
    static constexpr const char* kListPriceNote = "return default fuel price";
};

class GasPumpUpgrade : public GeneralProduct {
public:
    const FuelType* fuelType = nullptr;
    int Level = 0;
    int RequiredStoreLevel = 0;
    std::vector<const FuelSupplyLicenseData*> requiredFuelSupplyLicenses;
    std::vector<const GasPumpUpgrade*> requiredGasPumpUpgrades;

    std::string GetName() const override;
    std::string GetDescription() const;
    // No pump upgrade is ever owned yet.
    bool IsUnlocked() const override { return false; }
    bool IsAvailableToBuy() const;
};

}  // namespace tallowin
