// One entry of a shop grid: an item, and how many boxes of it the player is about to put in the cart.
#pragma once

#include "engine/ui/builders.h"

namespace tallowin {

class GeneralProduct;
class PriceButton;
class ProductPicture;

class BaseProductEntry : public Component {
public:
    Ref<Label> ProductName;
    Ref<Label> UnitPrice;
    Ref<Label> CurrentAmount;
    Ref<Label> TotalPrice;
    // May be unset.
    Ref<ProductPicture> ProductImage;
    Ref<PriceButton> addButton;

    const GeneralProduct* CurrentProduct() const { return currentProduct; }
    int BoxesToAdd() const { return currentAmount; }

    virtual void Init(const GeneralProduct& product);
    // Shows it as locked or not, and sets the amount back to one.
    void UpdateData();
    void OnPlus() { ChangeAmount(1); }
    void OnMinus() { ChangeAmount(-1); }
    virtual void AddToCart();
    // Empty by design: no entry keeps anything that would need it.
    virtual void Reset() {}

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    virtual void ShowLocked(bool flag);
    virtual void UpdateCurrentProductData();
    virtual void LocaleChanged() { UpdateData(); }
    virtual void UpdatePrice();
    virtual void UpdateAmount();

private:
    void ChangeAmount(int by);

    int currentAmount = 0;
    const GeneralProduct* currentProduct = nullptr;
};

}  // namespace tallowin
