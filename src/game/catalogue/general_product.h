// What everything in the catalogue has: an id, a price, a delivery box, a model and a picture.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "game/catalogue/box_template.h"
#include "game/catalogue/buyable.h"

namespace tallowin {

struct Model;

class GeneralProduct : public IBuyable {
public:
    static constexpr std::string_view baseProductsPath = "_Prefabs/";
    static constexpr std::string_view baseSpritePath = "_Sprites/";

    // Saves refer to it. Products, furniture and licences each count on their own.
    int productId = 0;
    // Null for what is not delivered.
    const BoxTemplate* cardboxPrefab = nullptr;
    std::string productPrefabName;
    std::string spritePathName;
    // What the player pays for one unit.
    float unitPrice = 0.99f;
    // Units to a box.
    int boxNumber = 12;

    float GetPrice() const override { return unitPrice; }
    virtual bool IsUnlocked() const { return true; }
    float GetBoxPrice() const { return unitPrice * static_cast<float>(boxNumber); }

    // Both load on first use, and give nothing when the file is missing or unusable.
    const Model* ProductPrefab() const;
    Sprite ProductSprite() const;
    // Starts reading the model on another thread, so that its first use waits less.
    void PreloadModel() const;
    // What Assets::Instantiate knows the template by.
    std::string ModelName() const;

private:
    mutable const Model* loadedPrefab = nullptr;
    mutable Sprite loadedSprite;
};

}  // namespace tallowin
