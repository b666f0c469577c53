// What the player has picked at the computer and not yet paid for.
#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "game/save/goods_records.h"

namespace tallowin {

class StoreCart {
public:
    // With the lines that were just ordered.
    static inline Event<const std::vector<CartEntry>&> NewOrder;

    // `amount` is in boxes. Each item has one line.
    void AddToCart(const GeneralProduct& product, int amount);
    // Takes one box out, and its line with the last.
    void RemoveBox(const GeneralProduct& product);
    float GetPrice() const;
    // In boxes.
    int GetProductsCount() const;
    const std::vector<CartEntry>& Entries() const { return entries; }

    // Hands the lines to the order queue. Paying for them is the caller's business.
    void ConfirmNewOrders();

private:
    std::vector<CartEntry> entries;
};

}  // namespace tallowin
