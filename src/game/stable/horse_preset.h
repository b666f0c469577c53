// A type of horse that the player can own.
#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace tallowin {

class DataNode;

struct HorsePreset {
    // What the save knows it by.
    int Id = 0;
    // A proper name, the same in every language.
    std::string Name;
    // Carries the type's coat, mane and tail. All types share one skeleton.
    std::string model;
    int RequiredLevelToBuy = 0;
    int BuyPrice = 0;
    int SellPrice = 0;
    // The loss of a tick is rounded down after this.
    float StatDecreaseMultiplier = 1;
    std::string DescriptionKey;
    std::string spritePath;

    Sprite GetSprite() const;
};

// In the shop's order; never empty.
std::vector<HorsePreset> ReadHorsePresets(const DataNode& list);

}  // namespace tallowin
