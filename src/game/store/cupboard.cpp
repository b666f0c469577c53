/*
 * Joins the shelves of all parts of a cupboard into one numbered list, stocks them and writes them
 * to the save. AddProducts takes an index into that list and SaveData records one, so a change in
 * the order of the parts or of their shelves would put saved goods on other shelves.
 */
#include "game/store/cupboard.h"

#include "game/catalogue/furniture_data.h"
#include "game/catalogue/product_manager.h"
#include "game/save/data_saver.h"
#include "game/store/shelf.h"
#include "game/store/shelves_list.h"
#include "platform/log.h"

namespace tallowin {

void Cupboard::OnCreated() {
    InitAllShelves();
}

void Cupboard::InitAllShelves() {
    // Runs once. Shelves() calls it too, so the list can be asked for before OnCreated.
    if (std::exchange(initShelvesParts, true)) return;
    for (const Ref<ShelvesList>& part : ShelvesParts) {
        part->Cupboard = *this;
        // With parts of 3 and 2 shelves, the first shelf of the second part gets index 3.
        allShelves.insert(allShelves.end(), part->Shelves.begin(), part->Shelves.end());
    }
}

const std::vector<Ref<Shelf>>& Cupboard::Shelves() {
    InitAllShelves();
    return allShelves;
}

StorageType Cupboard::GetStoredType() const {
    return furnitureData->storageType;
}

void Cupboard::AddProducts(int productId, int count, int shelfIndex) {
    const ProductData* kind = ProductManager::Instance().GetProductData(productId);
    // The range is tested before the shelf is looked up, so a bad index ends in the warning below,
    // with the whole lot skipped.
    const bool shelfIsFree =
        shelfIndex >= 0 && shelfIndex < std::ssize(Shelves()) && !Shelves()[shelfIndex]->HasProducts();
    if (!kind || kind->storageType != GetStoredType() || !shelfIsFree) {
        Log::Warning("product {} does not go on shelf {} of cupboard {}; skipped", productId, shelfIndex, furnitureId);
        return;
    }
    SpawnOnShelv(*kind, shelfIndex, count);
}

void Cupboard::SpawnOnShelv(const ProductData& kind, int shelfIndex, int count) {
    // Makes none of the checks of AddProducts; an index out of range throws.
    Shelves().at(shelfIndex)->SpawnInitialProducts(kind, count);
}

std::vector<const ProductData*> Cupboard::GetAvailableProducts() const {
    std::vector<const ProductData*> kinds;
    for (const Ref<ShelvesList>& part : ShelvesParts) {
        // A product that two parts offer is listed twice.
        for (const ProductData* kind : part->GetAvailableProducts()) kinds.push_back(kind);
    }
    return kinds;
}

void Cupboard::SaveData(bool force) {
    const Stand stand = LastStand();
    ShelfDatabox record;
    record.FurnitureIndex = furnitureId;
    record.FurnitureTypeId = furnitureData->productId;
    record.FurniturePosition = stand.position;
    record.FurnitureRotation = stand.rotation;
    for (int index = 0; index < std::ssize(Shelves()); ++index) {
        const Shelf& shelf = *Shelves()[index];
        // Empty shelves get no entry, which is why each entry carries its index: with only shelves
        // 0 and 2 filled, two entries are written, for 0 and 2.
        if (!shelf.HasProducts()) continue;
        record.Products.push_back({.productDataId = shelf.CurrentProductData()->productId,
                                   .productCount = static_cast<int>(shelf.Products().size()),
                                   .shelfIndex = index});
    }
    // The id that comes back is kept, and the next save passes it on as FurnitureIndex.
    furnitureId = DataSaver::Instance().SaveShelf(std::move(record), force);
}

}  // namespace tallowin
