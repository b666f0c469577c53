// One more stretch of shop floor. Sections are bought in the order of their ids.
#pragma once

#include "game/catalogue/buyable.h"

namespace tallowin {

class SectionData : public IBuyable {
public:
    int sectionId = 0;
    float price = 750;
    int requiredStoreLevel = 5;

    float GetPrice() const override { return price; }
    // In the player's language.
    std::string GetName() const override;

    bool IsUnlocked() const;
    // Every section before this one is owned.
    bool HasEnoughSection() const;
    bool HasEnoughLevel() const;
    // Stays true once it is owned.
    bool IsAvailable() const { return HasEnoughSection() && HasEnoughLevel(); }
};

}  // namespace tallowin
