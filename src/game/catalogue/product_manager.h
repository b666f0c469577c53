// Finds the store's products, by id or licence by licence, unlocks licences, and keeps the cart.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/event.h"
#include "game/catalogue/license_data.h"
#include "game/catalogue/product_data.h"
#include "game/computer/store_cart.h"
#include "game/core/singleton.h"

namespace tallowin {

class ShopProduct;

class ProductManager : public Singleton<ProductManager> {
public:
    using Products = std::vector<const ProductData*>;

    std::vector<const ProductLicenseData*> LicensedProducts;
    Event<const ProductLicenseData&> OnNewLicenseBought;

    void OnCreated() override;

    // Null for an unknown id.
    const ProductData* GetProductData(int id) const;
    // Also links each product to its licence. Until the start-up has called this, every product counts as unlocked.
    Products GetAllProductsPriv();
    Products GetAllProducts() { return GetAllProductsPriv(); }
    // Empty by design: vehicles are listed under a licence, like any other product.
    Products GetAllVehicles() const { return {}; }
    Products GetAllVehiclesProducts() const { return GetAllVehicles(); }
    // By the store level that their licences need.
    const Products& GetProductsSorted();

    // One unit, at the top of the scene.
    ShopProduct& SpawnProduct(const ProductData& product);

    void UnlockLicense(const ProductLicenseData& license);

    // The cart: computer/product_manager_cart.cpp.

    void InitCart() { cart.emplace(); }
    // Null until the shop screen has started one.
    const StoreCart* GetStoreCart() const { return cart ? &*cart : nullptr; }
    void AddToCart(const GeneralProduct& product, int amount);
    // One box.
    void RemoveFromCart(const GeneralProduct& product);
    bool CanBuyCurrentCart() const;
    // Does nothing for a cart that cannot be bought.
    void BuyCurrentCart();
    void ClearCurrentCart();

private:
    std::optional<StoreCart> cart;
    std::map<int, const ProductData*> productMap;
    Products productSorted;
};

}  // namespace tallowin
