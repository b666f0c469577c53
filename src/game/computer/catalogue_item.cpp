/*
 * Looks an id up in the catalogue that its type belongs to, store products in ProductManager and
 * furniture in FurnitureManager.
 */
#include "game/computer/catalogue_item.h"

#include "game/catalogue/furniture_data.h"
#include "game/catalogue/product_manager.h"
#include "game/store/furniture_manager.h"
#include "platform/log.h"

namespace tallowin {

const GeneralProduct* FindCatalogueItem(ProductType type, int id) {
    switch (type) {
        case ProductType::StoreProduct: return ProductManager::Instance().GetProductData(id);
        case ProductType::Furniture: return FurnitureManager::Instance().GetFurnitureDataById(id);
    }
    // Both cases return, so only some other type value gets here.
    Log::Error("Not implemented");
    return nullptr;
}

}  // namespace tallowin
