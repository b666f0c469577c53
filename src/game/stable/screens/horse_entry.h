// An owned horse in the computer's list: where it stands, what it needs, and the button that sells it.
#pragma once

#include "game/stable/screens/horse_tile.h"

namespace tallowin {

class HorseEntity;
class PriceButton;

class HorseEntry : public HorseTile {
public:
    Ref<Label> stallText;
    Ref<Label> sellPriceText;
    Ref<PriceButton> sellButton;

    // Names the button "sell_horse_" and the stall's id.
    void Init(int id);
    int Id() const { return stallId; }
    // Null while the stable is being replaced.
    HorseEntity* GetHorseEntity();
    void Render();
    bool CanBeSell();
    void OnSell();

private:
    int stallId = 0;
    Ref<HorseEntity> horseEntity;
};

HorseEntry& BuildHorseEntry(UiParent list);

}  // namespace tallowin
