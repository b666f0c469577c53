// The entries of what is ordered by the box: the store's products, which a licence may still lock, and furniture.
#pragma once

#include "game/computer/base_product_entry.h"

namespace tallowin {

// For a ProductData.
class ProductEntry : public BaseProductEntry {
public:
    Ref<Label> ProductProducer;
    // The furniture that it is kept in.
    Ref<Label> Display;
    Ref<Label> BoxAmount;
    Ref<Label> LockedInfo;
    Ref<SceneObject> LockedView;
    // What LockedView takes the place of.
    Ref<SceneObject> orderRow;
    Ref<Label> marketPrice;
    // Of a box sold at the market price.
    Ref<Label> boxProfit;

protected:
    void ShowLocked(bool flag) override;
    void UpdateCurrentProductData() override;
};

// Their buttons are "less_", "more_" and "add_", each followed by the name of the item's model.
BaseProductEntry& BuildProductEntry(UiParent grid, const GeneralProduct& product);
BaseProductEntry& BuildFurnitureEntry(UiParent grid, const GeneralProduct& furniture);

inline constexpr float kProductEntryWidth = 350;
inline constexpr float kProductEntryHeight = 252;

}  // namespace tallowin
