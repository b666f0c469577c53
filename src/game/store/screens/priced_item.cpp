/*
 * Describes a product to the price screen and works out what a chosen price costs in gems.
 * PricedProduct wraps the product's price in two functions, so the screen can read and set it
 * without knowing about products.
 */
#include "game/store/screens/priced_item.h"

#include <algorithm>
#include <cmath>

#include "game/catalogue/product_data.h"
#include "game/core/environment.h"
#include "game/core/localization_manager.h"

namespace tallowin {

PricedItem PricedProduct(const ProductData& product) {
    const auto setPrice = [&product](float price) {
        product.SetMyStorePrice(price);
        Environment::Instance().UpdatePrices(product, price);
    };
    // The functions refer to the product without owning it, so it must outlive the item.
    return {.name = LocalizationManager::GetLocalizedString(product.GetName()),
            .pictured = &product,
            .unitPrice = product.unitPrice,
            .hasCost = true,
            .marketPrice = product.marketPrice,
            .maxValue = product.MaxValue(),
            .minValue = product.unitPrice,
            .maxPremiumValue = product.MaxPremiumValue(),
            .getPrice = [&product] { return product.MyStorePrice(); },
            .setPrice = setPrice};
}

float RoundedToCents(float dollars) {
    constexpr double kCentsPerDollar = 100;
    // By way of double: 0.125 becomes 12.5 cents, then 12, then 0.12.
    return static_cast<float>(std::nearbyint(dollars * kCentsPerDollar) / kCentsPerDollar);
}

// Whole cents are compared: the player pays for the price on the screen, not for where the knob lies between two.
int PremiumCharge(float price, float currentPrice, const PremiumScale& scale) {
    price = RoundedToCents(price);
    if (price <= RoundedToCents(scale.marketPrice) || price == RoundedToCents(currentPrice)) return 0;
    if (price >= scale.maxValue) return std::max(scale.maxPremiumValue, 0);

    // The price lies between the market price and the maximum here, so the divisor is above zero.
    // With 2, 6 and a most of 5, a price of 3 gives 0.25, then 1.25, cut to 1, plus 1: 2 gems.
    const float share = (price - scale.marketPrice) / (scale.maxValue - scale.marketPrice);
    const int charge = static_cast<int>(share * static_cast<float>(scale.maxPremiumValue)) + 1;
    return std::min(charge, std::max(scale.maxPremiumValue, 0));
}

}  // namespace tallowin
