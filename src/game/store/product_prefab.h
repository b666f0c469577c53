// Builds a product, and the tag that shows its price.
#pragma once

#include "game/catalogue/product_data.h"
#include "game/store/price_label.h"
#include "game/store/shop_product.h"

namespace tallowin {

// At the top of the scene, with its collider off.
ShopProduct& BuildProduct(const ProductData& data);
PriceLabel& BuildPriceTag();

}  // namespace tallowin
