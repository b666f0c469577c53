// One size of the stable. The first is owned from the start, and the rest are bought in the order of their ids.
#pragma once

#include "game/catalogue/buyable.h"

namespace tallowin {

class StableUpgradeData : public IBuyable {
public:
    int id = 0;
    float price = 750;
    int requiredStoreLevel = 5;

    float GetPrice() const override { return price; }
    // In the player's language.
    std::string GetName() const override;

    bool IsUnlocked() const;
    bool HasEnoughLevel() const;
    bool IsPrevUpgradeOwn() const;
    // Stays true once it is owned.
    bool IsAvailable() const { return HasEnoughLevel() && IsPrevUpgradeOwn(); }
};

}  // namespace tallowin
