/*
 * Builds the views of the products from LicensedProducts: a map by id, a list in licence order and
 * a cached list by store level. LicensedProducts must be filled before OnCreated, which fills the
 * map from it. Listing the products also sets their licence links, which the sort needs.
 */
#include "game/catalogue/product_manager.h"

#include <algorithm>

namespace tallowin {

void ProductManager::OnCreated() {
    Singleton::OnCreated();
    for (const ProductLicenseData* license : LicensedProducts) {
        for (const GeneralProduct* product : license->licensedProducts) {
            // The first product with an id is kept; a later duplicate is ignored.
            productMap.try_emplace(product->productId, static_cast<const ProductData*>(product));
        }
    }
}

const ProductData* ProductManager::GetProductData(int id) const {
    const auto found = productMap.find(id);
    return found == productMap.end() ? nullptr : found->second;
}

ProductManager::Products ProductManager::GetAllProductsPriv() {
    Products products;
    for (const ProductLicenseData* license : LicensedProducts) {
        for (GeneralProduct* listed : license->licensedProducts) {
            auto* product = static_cast<ProductData*>(listed);
            // A product under two licences ends up linked to the last.
            product->productLicense = license;
            products.push_back(product);
        }
    }
    return products;
}

const ProductManager::Products& ProductManager::GetProductsSorted() {
    if (productSorted.empty()) {
        productSorted = GetAllProducts();
        std::ranges::copy(GetAllVehicles(), std::back_inserter(productSorted));
        // Stable, so products of equal level stay in licence order.
        std::ranges::stable_sort(
            productSorted, {}, [](const ProductData* product) { return product->productLicense->requiredStoreLevel; });
    }
    return productSorted;
}

void ProductManager::UnlockLicense(const ProductLicenseData& license) {
    // Recorded before the event, so that listeners find the licence already saved.
    license.SetUnlocked();
    OnNewLicenseBought.Raise(license);
}

}  // namespace tallowin
