/*
 * Works out a product's selling price, its limits and its premium cost. The player's price is read
 * from the save on each call, while the market price and the factors are fields of the product.
 * MaxValue feeds the premium formula, which RandomPremiumFactor runs backwards by trial.
 */
#include "game/catalogue/product_data.h"

#include "game/catalogue/license_data.h"
#include "game/core/localization_manager.h"
#include "game/save/data_saver.h"

namespace tallowin {
namespace {

constexpr float kLowestPrice = 0.01f;
constexpr float kPremiumPerDollar = 2;
constexpr int kFirstPremiumPercent = 50;
constexpr int kEndPremiumPercent = 300;

std::string_view DestinationKey(StorageType type) {
    switch (type) {
        case StorageType::Shelf: return "HINT_PLACE_ON_THE_SHELF";
        case StorageType::Fridge: return "HINT_PLACE_IN_THE_FRIDGE";
        case StorageType::Freezer: return "HINT_PLACE_IN_THE_FREEZER";
        case StorageType::TiresAndRimsRack: return "HINT_PLACE_IN_THE_TIRE_RIM_RACK";
        case StorageType::Vehicles: return "HINT_PLACE_IN_THE_VEHICLE_SPOT";
        case StorageType::None: break;
    }
    return {};
}

}  // namespace

bool ProductData::IsUnlocked() const {
    return !productLicense || productLicense->IsUnlocked();
}

float ProductData::MyStorePrice() const {
    const float saved = DataSaver::Instance().GetProductPrice(productId);
    // A saved price of 0 means that none has been set.
    return saved == 0 ? unitPrice : saved;
}

void ProductData::SetMyStorePrice(float price) const {
    DataSaver::Instance().SetProductPrice(productId, price);
}

bool ProductData::HasAvailablePrice() const {
    // The limit itself is refused: with a market price of 3 and a factor of 2, 5.99 passes and 6
    // does not.
    return MyStorePrice() < affordableFactor * marketPrice;
}

float ProductData::GetProductBuyWeight() const {
    const float price = MyStorePrice();
    // Half the market price gives a weight of 2, and double gives 0.5. A price of zero or less
    // counts as 0.01, which avoids dividing by zero.
    return marketPrice / (price <= 0 ? kLowestPrice : price);
}

float ProductData::MaxValue() const {
    return (marketMargin + 1) * marketPrice;
}

int ProductData::MaxPremiumValue() const {
    return GetPremiumValue(MaxValue());
}

int ProductData::GetPremiumValue(float value) const {
    return GetPremiumValue(premiumPriceFactor, value);
}

int ProductData::GetPremiumValue(float factor, float value) const {
    // The cast drops the fraction before 1 is added. With a market price of 10, a factor of 1 and
    // a value of 15, this is 5 * 2 + 1 = 11.
    return static_cast<int>((value - factor * marketPrice) * kPremiumPerDollar) + 1;
}

void ProductData::RandomPremiumFactor(int targetMaxPremiumValue) {
    // Tries 0.50 to 2.99 in steps of 0.01. With a market price of 10, a margin of 0.5 and a target
    // of 11, it stops at 0.96: (15 - 9.6) * 2 is 10.8, cut to 10, plus 1. Without a match the old
    // factor stays.
    for (int percent = kFirstPremiumPercent; percent < kEndPremiumPercent; ++percent) {
        const float factor = static_cast<float>(percent) / 100;
        if (GetPremiumValue(factor, MaxValue()) == targetMaxPremiumValue) {
            premiumPriceFactor = factor;
            return;
        }
    }
}

std::string ProductData::GetDestinationLabel() const {
    const std::string_view key = DestinationKey(storageType);
    // StorageType::None has no destination, so its label is empty and nothing is looked up.
    return key.empty() ? "" : LocalizationManager::GetLocalizedString(key);
}

std::string ProductData::StorageTypeName() const {
    return LocalizationManager::GetLocalizedString(storageTypeNames.at(static_cast<std::size_t>(storageType)));
}

}  // namespace tallowin
