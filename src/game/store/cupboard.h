// Furniture with shelves: a shelf unit, a fridge, a freezer, a rack or a vehicle spot. It saves itself with its goods.
#pragma once

#include <vector>

#include "game/catalogue/storage_type.h"
#include "game/store/furniture.h"

namespace tallowin {

class ProductData;
class Shelf;
class ShelvesList;

class Cupboard : public Furniture {
public:
    std::vector<Ref<ShelvesList>> ShelvesParts;

    // Group by group. A shelf's place here is its index in the save.
    const std::vector<Ref<Shelf>>& Shelves();
    void InitAllShelves();

    // From the save: what does not fit is skipped with a warning.
    void AddProducts(int productId, int count, int shelfIndex);
    void SpawnOnShelv(const ProductData& kind, int shelfIndex, int count);
    // A kind comes once for each group that has it.
    std::vector<const ProductData*> GetAvailableProducts() const;

    bool IsNotGrabbed() const { return !grabbed; }
    StorageType GetStoredType() const;
    int GetCupboardWeight() const { return 1; }

    void NotifyChanged(bool forceSave) { SaveData(forceSave); }
    void SaveData(bool force) override;

    void OnCreated() override;

private:
    std::vector<Ref<Shelf>> allShelves;
    bool initShelvesParts = false;
};

}  // namespace tallowin
