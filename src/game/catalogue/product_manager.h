// Finds the store's products, by id or licence by licence, and unlocks licences.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/event.h"
#include "game/catalogue/license_data.h"
#include "game/catalogue/product_data.h"
#include "game/core/singleton.h"

namespace tallowin {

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

    void UnlockLicense(const ProductLicenseData& license);

private:
    std::map<int, const ProductData*> productMap;
    Products productSorted;
};

}  // namespace tallowin
