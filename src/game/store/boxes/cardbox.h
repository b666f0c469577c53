// A box of one store product. Its units are real products, which go onto a shelf one at a time and can be taken back.
#pragma once

#include "game/store/boxes/cardbox_general.h"

namespace tallowin {

class ProductData;
class ShopProduct;

class Cardbox : public CardboxGeneral {
public:
    // A count above the capacity is cut to it.
    void Init(const GeneralProduct& product, int count) override;
    const GeneralProduct* GetProductData() const override;
    int GetProductsNumber() const override { return static_cast<int>(products.size()); }
    bool HasProducts() const override { return !products.empty(); }
    int GetSpotsNumber() const { return static_cast<int>(spots.size()); }
    // The first is the next to come out.
    const std::vector<Ref<ShopProduct>>& Products() const { return products; }

    std::string GetInfo(InteractionSystem& sourceContext) override;
    std::vector<ActionData> GetAvailableActions(InteractionSystem& sourceContext) override;
    bool CanBeInteracted(InteractionSystem& sourceContext) override;

    // Why the next unit may not go onto the shelf; none when it may.
    std::optional<std::string> GetCanPlaceInfo(Shelf& shelf) override;
    void PlaceItem(Shelf& shelf) override;
    // The box must have room, and hold this product or nothing. An empty one is laid out and labelled anew.
    void AddProductInstant(const ProductData& productData);

    bool CanMoveToWarehouse() const;

protected:
    std::vector<Ref<ShopProduct>> products;

private:
    void SetProduct(const ProductData& product);
    ShopProduct& SpawnItem(SceneObject& spot);
    ShopProduct& TakeOutFirstItem();

    const ProductData* prod = nullptr;
};

}  // namespace tallowin
