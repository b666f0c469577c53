// One stocked product on the warehouse screen, with the button that takes a box of it out to the delivery bay.
#pragma once

#include <functional>

#include "engine/ui/builders.h"
#include "game/save/goods_records.h"

namespace tallowin {

class ProductPicture;

class WarehouseProductElementUI : public Component {
public:
    Ref<Label> _productNameText;
    Ref<Label> _productAmountInWarehouseText;
    // May be unset: a take is always a boxful, whatever amount was chosen.
    Ref<Label> _productAmountToTakeText;
    Ref<Label> _productProducer;
    Ref<Label> _storageDisplay;
    Ref<Label> _marketPrice;
    Ref<Label> _takeText;
    Ref<ProductPicture> _productSpriteImage;

    // The row of a product that the catalogue does not have switches itself off. Any other names its button "take_"
    // and the product's model.
    void InitializeWarehouseProductElement(const WarehouseProductDatabox& record,
                                           std::function<void()> actionAfterItemTook);
    void OnTakeFromWarehouseClicked();
    void ChangeAmountToTake(bool decreaseAmount);

private:
    std::function<void()> _actionAfterItemTook;
    int _itemId = 0;
    int _itemCount = 0;
    int _itemAmountToTake = 1;
    WarehouseProductDatabox productDatabox;
};

WarehouseProductElementUI& BuildWarehouseRow(UiParent list);

}  // namespace tallowin
