// Which line tells the player how trade stands.
#pragma once

#include <string_view>

namespace tallowin {

inline constexpr std::string_view kAllProductsSoldHint = "HINT_ALL_PRODUCTS_SOLD";

struct TradeState {
    bool isDay = true;
    bool isOpen = false;
    // On a shelf, or in a queue at a checkout.
    bool hasProductsLeft = false;
    int tutorialStep = 0;
};

// A text key, or empty when there is nothing to say. That the store is open is said only with `openShopInfo`.
constexpr std::string_view StoreHintKey(const TradeState& trade, bool openShopInfo) {
    // Until then the tutorial has not shown how to open.
    constexpr int kOpeningTaughtStep = 10;

    if (!trade.isDay) return "HINT_NO_NEW_CUSTOMERS";
    if (!trade.isOpen) return trade.tutorialStep < kOpeningTaughtStep ? "" : "HINT_STORE_CLOSED";
    if (!trade.hasProductsLeft) return kAllProductsSoldHint;
    return openShopInfo ? "HINT_STORE_OPEN" : "";
}

}  // namespace tallowin
