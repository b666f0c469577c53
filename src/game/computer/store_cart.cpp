/*
 * Holds the cart as lines of a product and its boxes, from the first pick to the order. A line is
 * found by the product's address, so adding and removing must pass the same catalogue object, not
 * a copy.
 */
#include "game/computer/store_cart.h"

#include <algorithm>

#include "game/computer/orders_manager.h"
#include "game/save/data_saver.h"

namespace tallowin {

void StoreCart::AddToCart(const GeneralProduct& product, int amount) {
    const auto line = std::ranges::find(entries, &product, &CartEntry::product);
    if (line == entries.end()) {
        entries.emplace_back(product, amount);
    } else {
        line->Increase(amount);
    }
}

void StoreCart::RemoveBox(const GeneralProduct& product) {
    const auto line = std::ranges::find(entries, &product, &CartEntry::product);
    if (line == entries.end()) return;
    line->Increase(-1);
    if (line->amount <= 0) entries.erase(line);
}

float StoreCart::GetPrice() const {
    float price = 0;
    for (const CartEntry& entry : entries) price += entry.GetPrice();
    return price;
}

int StoreCart::GetProductsCount() const {
    int count = 0;
    for (const CartEntry& entry : entries) count += entry.amount;
    return count;
}

void StoreCart::ConfirmNewOrders() {
    OrdersManager::Instance().AddOrders(entries);
    // The listeners get the cart's own vector, so it is cleared only after them; one that needs
    // the lines later must copy them.
    NewOrder.Raise(entries);
    entries.clear();
    DataSaver::Instance().IncreaseOrders(1);
}

}  // namespace tallowin
