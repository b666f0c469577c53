// The shelves of a cupboard that a shopper reaches from one place.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace tallowin {

class Cupboard;
class ProductData;
class Shelf;
class ShopProduct;

class ShelvesList : public Component {
public:
    std::vector<Ref<Shelf>> Shelves;
    Ref<SceneObject> ClientPosition;
    // Set by the cupboard when it is created.
    Ref<tallowin::Cupboard> Cupboard;

    bool HasProducts() const;
    bool HasProductsToBuy() const;
    // Null when every shelf is empty.
    const ProductData* GetFirstProductData() const;
    // The kinds that shoppers would buy, each once.
    std::vector<const ProductData*> GetAvailableProducts() const;
    // Takes it off its shelf. Null when there is nothing to buy.
    ShopProduct* GetRandomProductToBuy();
};

}  // namespace tallowin
