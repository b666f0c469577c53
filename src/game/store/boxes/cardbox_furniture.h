// The box of one piece of furniture. Opening it starts the placing; until the piece is set down the box stays in the
// world, full and out of sight, so that a save made meanwhile still holds the piece.
#pragma once

#include "game/store/boxes/cardbox_general.h"

namespace tallowin {

class FurnitureData;

class CardboxFurniture : public CardboxGeneral {
public:
    void Init(const GeneralProduct& product, int count) override;
    ProductType GetProductType() const override { return ProductType::Furniture; }
    const GeneralProduct* GetProductData() const override;
    int GetProductsNumber() const override { return hasFurniture ? 1 : 0; }
    bool HasProducts() const override { return hasFurniture; }

    void Open() override;
    std::string GetInfo(InteractionSystem& sourceContext) override;
    std::vector<ActionData> GetAvailableActions(InteractionSystem& sourceContext) override;
    bool IsCarriedOverWorld() const override { return false; }

private:
    Routine Unpack();

    const FurnitureData* currentFurnitureData = nullptr;
    bool hasFurniture = true;
};

}  // namespace tallowin
