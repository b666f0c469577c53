// The shop's scrolling grids of catalogue items.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/builders.h"

namespace tallowin {

class BaseProductEntry;
class CartControll;
class GeneralProduct;
class StoreCart;

class StoreView : public Component {
public:
    using Products = std::vector<const GeneralProduct*>;

    Ref<ScrollView> ContentCotainer;
    Ref<SceneObject> ProductParent;
    std::function<BaseProductEntry&(UiParent, const GeneralProduct&)> entryTemplate;
    float entryHeight = 424;
    float padding = 80;
    float extraHeight = 0;

    virtual void Refresh() { ResetView(); }
    virtual void PopulateWithProducts(const Products& products);
    virtual void RefreshProductStates(const Products& products);
    // With three entries to a row. A window that fits fewer makes the grid longer than this.
    virtual float CalculateHeight(int count) const;
    void ResetView();

    const std::vector<Ref<BaseProductEntry>>& Entries() const { return entries; }

private:
    std::vector<Ref<BaseProductEntry>> entries;
    float contentHeight = 0;
};

// For what goes into the cart.
class ProductStoreView : public StoreView {
public:
    Ref<CartControll> Cart;

    // Also starts a new cart.
    void Refresh() override;
    void UpdateCartValue(const StoreCart& cart);
};

class LicenceStoreView : public StoreView {};

}  // namespace tallowin
