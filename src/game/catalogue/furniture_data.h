// A piece of furniture that keeps products of one storage type.
#pragma once

#include "game/catalogue/general_product.h"
#include "game/catalogue/storage_type.h"

namespace tallowin {

class FurnitureData : public GeneralProduct {
public:
    // A text key.
    std::string furnitureName = "Shelf";
    StorageType storageType = StorageType::Shelf;
    // Added to the hop of a product that is put on it.
    float productJumpHeight = 0.1f;

    std::string GetName() const override { return furnitureName; }
};

}  // namespace tallowin
