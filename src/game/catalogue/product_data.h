// A product that the store sells: where it is kept, what the market pays for it, and what the player asks.
#pragma once

#include <array>

#include "engine/scene/color.h"
#include "game/catalogue/arrangement.h"
#include "game/catalogue/general_product.h"
#include "game/catalogue/storage_type.h"

namespace tallowin {

class ProductLicenseData;

// What tells one product from the next across an aisle. The models and pictures are made from it.
struct ProductLook {
    std::string shape;
    // Width, height and depth in metres, with the label to the front.
    Vec3 size{};
    Color mainColour;
    Color accentColour;
    std::string emoji;
    std::string brand;
};

class ProductData : public GeneralProduct {
public:
    // Text keys, by StorageType.
    static constexpr std::array<std::string_view, 6> storageTypeNames{
        "FURNITURE_SHELF", "FURNITURE_FRIDGE",        "FURNITURE_FREEZER",
        "FURNITURE_SHELF", "FURNITURE_TIRE_RIM_RACK", "FURNITURE_VEHICLE_SPOT"};

    std::string localizedNameKey;
    ShelfPlacingType shelfPlacingType = ShelfPlacingType::Default_Front_4x3x1;
    StorageType storageType = StorageType::Shelf;
    float marketPrice = 2.99f;
    // How far above the market price the player may go, as a share of it.
    float marketMargin = 0.5f;
    float premiumPriceFactor = 1.01f;
    float maxPriceFactor = 1.5f;
    // Shoppers refuse this many times the market price.
    float affordableFactor = 2;
    float jumpHeight = 0.1f;
    ProductLook look;
    // How a full box is packed.
    Arrangement boxArrangement;
    // Set by ProductManager when it lists the products.
    const ProductLicenseData* productLicense = nullptr;

    // The key, not the text.
    std::string GetName() const override { return localizedNameKey; }
    bool IsUnlocked() const override;

    // The player's selling price, which lives in the save. Until one is set, the product sells at cost.
    virtual float MyStorePrice() const;
    virtual void SetMyStorePrice(float price) const;
    bool HasAvailablePrice() const;
    float GetProductBuyWeight() const;

    // The highest price that the player can set, and its cost in premium currency.
    float MaxValue() const;
    int MaxPremiumValue() const;
    int GetPremiumValue(float value) const;
    int GetPremiumValue(float factor, float value) const;
    // Picks the lowest premiumPriceFactor that gives this MaxPremiumValue, if there is one.
    void RandomPremiumFactor(int targetMaxPremiumValue);

    // In the player's language.
    std::string GetDestinationLabel() const;
    std::string StorageTypeName() const;
};

}  // namespace tallowin
