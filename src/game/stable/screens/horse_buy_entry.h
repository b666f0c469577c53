// A type of horse for sale in the computer's list. Buying one takes the money, the store level and a free stall.
#pragma once

#include "game/computer/offer_parts.h"
#include "game/stable/screens/horse_tile.h"

namespace tallowin {

class HorseBuyEntry : public HorseTile {
public:
    Ref<Label> buyPriceText;
    Ref<Requirement> storeLevelReq;
    Ref<PriceButton> buyButton;
    Color ownedColor = kDefaultOwnedColor;
    Color notOwnedColor = kDefaultNotOwnedColor;

    // Names the button "buy_horse_" and the preset's id.
    void Init(const HorsePreset& preset);
    void Render();
    void UpdateState();
    void OnBuyClick();

private:
    bool HasEnoughLevel() const;
    bool CanBuy() const;
    void Buy();

    const HorsePreset* horsePreset = nullptr;
};

HorseBuyEntry& BuildHorseBuyEntry(UiParent list);

}  // namespace tallowin
