// The body of the screens on which the player names a price to a client. Up to a threshold the price is free to ask;
// above it, it costs premium currency. It keeps to the right of the screen, beside the client's face.
#pragma once

#include <string>

#include "engine/ui/builders.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

// From nothing at the threshold to 5 at the highest price, when the threshold lies halfway.
int NegotiationPremiumCost(float price, float minProfit, float thresholdProfit, float maxProfit);

class PriceNegotiationScreen : public BaseUIScreen {
public:
    Ref<Label> descriptionText;
    Ref<Label> productNameText;
    Ref<Image> productImage;
    Ref<Slider> slider;
    Ref<Label> premiumCostText;
    Ref<Label> profitText;

    void Render();
    virtual void RenderDescription() = 0;
    virtual void RenderProduct() = 0;
    void RenderSliderGroup();
    void CalculatePremiumCost();
    int PremiumCost() const { return premiumCost; }

    void OnPlusClick();
    void OnMinusClick();
    void OnAcceptClick();
    void OnRejectClick();
    void OnSliderValueChanged() { RenderSliderGroup(); }

protected:
    // Starts halfway to the threshold, and renders.
    void SetPrices(float min, float threshold, float max);
    // Whether the deal was struck; if not, no premium currency is taken.
    virtual bool Accept(float price) = 0;
    virtual void Reject() = 0;

private:
    float minProfit = 0;
    float thresholdProfit = 0;
    float maxProfit = 0;
    int premiumCost = 0;
};

// Lays out a screen that was added to a view. Its controls are named `prefix` and "_slider", "_minus", "_plus",
// "_reject" and "_accept". Returns the column that the product's name stands in, for more lines.
Widget& DressPriceNegotiationScreen(PriceNegotiationScreen& screen, const std::string& prefix);

}  // namespace tallowin
