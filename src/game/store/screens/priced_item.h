// Anything whose selling price the player sets, as the price screen needs to know it, and what a price costs in gems.
// Another kind of item needs only a function like PricedProduct.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tallowin {

class GeneralProduct;
class ProductData;

struct PricedItem {
    // In the player's language.
    std::string name;
    // Whose picture to show; may be null.
    const GeneralProduct* pictured = nullptr;
    float unitPrice = 0;
    // Whether the unit price is shown, and taken off the profit.
    bool hasCost = false;
    float marketPrice = 0;
    float maxValue = 0;
    // Without these two, the screen keeps those of the item before.
    std::optional<float> minValue;
    std::optional<int> maxPremiumValue;

    std::function<float()> getPrice;
    // May ignore the price.
    std::function<void(float)> setPrice;
};

PricedItem PricedProduct(const ProductData& product);

// To the nearest cent, halves to the even one.
float RoundedToCents(float dollars);

struct PremiumScale {
    float marketPrice;
    float maxValue;
    int maxPremiumValue;
};

// Nothing up to the market price, or for the price that is already set; above it, from 1 up to the scale's most.
int PremiumCharge(float price, float currentPrice, const PremiumScale& scale);

}  // namespace tallowin
