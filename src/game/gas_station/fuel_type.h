// A fuel that the gas station sells, and an upgrade that adds a pump for one. The player's own fuel price is not kept:
// every pump sells at the fuel's list price.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "game/catalogue/general_product.h"

namespace tallowin {

class FuelSupplyLicenseData;

class FuelType : public GeneralProduct {
public:
    std::string nameLocalizedString;
    // A litre sign, say.
    std::string unitLocalizedString;
    float MarketPrice = 2.99f;
    float PremiumPriceFactor = 1.01f;

    static inline Event<const FuelType&> MarketPriceChanged;

    int Id() const { return productId; }
    std::string LocalizedName() const;
    std::string LocalizedUnit() const;
    std::string GetName() const override { return LocalizedName(); }

    // The list price: no other is stored.
    float MyStorePrice() const;
    // Keeps nothing, but tells the pumps and the banner to look again.
    void SetMyStorePrice(float price) const;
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
