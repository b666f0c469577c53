// Where the player sets a selling price, and sees what it earns and whether it costs gems.
#pragma once

#include "engine/ui/builders.h"
#include "game/hud/base_ui_screen.h"
#include "game/store/screens/priced_item.h"

namespace tallowin {

class ProductPicture;
class ScaledObject;

class EditPriceScreen : public BaseUIScreen {
public:
    static constexpr float kLowestPrice = 0.01f;

    Ref<Label> Price;
    Ref<Label> CostLabel;
    Ref<Label> Cost;
    Ref<Label> MarketPrice;
    Ref<Label> Profit;
    Ref<Label> ProductName;
    Ref<Label> PremiumPrice;
    Ref<ProductPicture> ProductImage;
    Ref<class Slider> Slider;
    // Under the slider: its stretch up to the market price, and the rest.
    Ref<Widget> freeZone;
    Ref<Widget> premiumZone;
    // Says in words why the price costs gems, or that it does not.
    Ref<Label> chargeNote;

    void Init(PricedItem item);
    void UpdateSlider(float val);
    void OnIncreaseClick();
    void OnDecreaseClick();
    // The slider's value in whole cents, as the screen shows it.
    float GetInputPrice() const;
    void ConfirmPrice();
    void Hide() override;

    void OnFirstFrame() override;

private:
    void ValueChangeCheck();
    void UpdatePrice();
    void UpdateProfit(float productPrice);
    void UpdateZones();

    Ref<ScaledObject> scaled;
    PricedItem edited;
    float minValue = kLowestPrice;
    float maxValue = 7;
    int premiumValue = 0;
    int maxPremiumValue = 5;
};

EditPriceScreen& BuildEditPriceScreen(UiParent layer);

}  // namespace tallowin
