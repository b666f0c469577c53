/*
 * Ties a cart entry to its product by type and id, so that the pointer can be looked up again, and
 * works out its price and its remaining order time.
 */
#include <algorithm>

#include "game/catalogue/product_data.h"
#include "game/computer/catalogue_item.h"
#include "game/save/goods_records.h"

namespace tallowin {

// Whatever is not a ProductData counts as furniture.
CartEntry::CartEntry(const GeneralProduct& product, int amount)
    : product(&product),
      productType(dynamic_cast<const ProductData*>(&product) ? ProductType::StoreProduct : ProductType::Furniture),
      productId(product.productId),
      amount(amount) {}

float CartEntry::GetPrice() const {
    return product->GetBoxPrice() * static_cast<float>(amount);
}

void CartEntry::SetProduct() {
    // May leave null, which GetPrice does not check for.
    product = FindCatalogueItem(productType, productId);
}

bool CartEntry::DecreaseTime(float t) {
    // Clamping makes the exact comparison below reliable: 0.5 left less 0.7 gives 0.
    remainingOrderTime = std::max(0.0f, remainingOrderTime - t);
    return remainingOrderTime == 0;
}

}  // namespace tallowin
