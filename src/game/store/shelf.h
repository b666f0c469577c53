// One space of a cupboard. It holds products of one kind under one price label, and a long press on it picks the
// whole cupboard up.
#pragma once

#include <vector>

#include "game/catalogue/arrangement.h"
#include "game/interaction/interactable.h"

namespace tallowin {

class Cupboard;
class PriceLabel;
class ProductData;
class ShelfPlacing;
class ShopProduct;

class Shelf : public Interactable {
public:
    // The first is the default layout.
    std::vector<Ref<ShelfPlacing>> ShelfPlacings;
    Ref<SceneObject> productPricePosition;
    // Lights the shelf up while it is aimed at: an empty one has nothing to outline.
    Ref<SceneObject> highlight;

    tallowin::Cupboard& Cupboard() const { return *cupboard; }
    // Null while the shelf is empty.
    const ProductData* CurrentProductData() const { return currentProductType; }
    const ProductData* CurrentProductType() const { return currentProductType; }
    PriceLabel* GetPriceLabel() const { return priceLabel.Get(); }
    // In the order they were added.
    const std::vector<Ref<ShopProduct>>& Products() const { return products; }
    bool HasProducts() const { return !products.empty(); }
    // At a price that shoppers accept.
    bool HasProductsToBuy() const;
    float GetJumpHeight() const;

    void DetermineSpots(ShelfPlacingType type);
    // Null when the shelf is full.
    SceneObject* GetNextSpot(const ProductData& kind);
    bool CanPlaceProduct(const ShopProduct& product) const;
    // `save` says that the player put it there.
    void AddProduct(ShopProduct& product, bool save);
    // Null from an empty shelf.
    ShopProduct* RemoveLastProduct();
    void RemoveProduct(ShopProduct& product);
    // As many of `count` as the layout holds.
    void SpawnInitialProducts(const ProductData& kind, int count);
    void ShowPrice(ShopProduct& product, const ProductData& kind);

    // Whether the player carries an open box with something in it.
    bool CheckCanPlaceProducts(InteractionSystem& system) const;

    void ShowOutlineImpl(bool flag) override;
    bool CanBeInteracted(InteractionSystem& system) override { return CheckCanPlaceProducts(system); }
    const ActionData* GetDefaultAction(InteractionSystem& system) override;
    std::vector<ActionData> GetAvailableActions(InteractionSystem& system) override;
    bool SupportsLongClick() override { return true; }
    bool ShouldDisplayLongClickInteractionHint() override;
    void OnInteractionAction(InteractionSystem& system) override;
    void HandleLongClick() override;

    void OnCreated() override;

private:
    ShelfPlacing& PlacingFor(ShelfPlacingType type) const;
    void LayOutFor(const ProductData& kind);
    bool CanTakeProducts(InteractionSystem& system) const;
    void HidePrice();

    std::vector<Ref<SceneObject>> productSpots;
    std::vector<Ref<ShopProduct>> products;
    const ProductData* currentProductType = nullptr;
    Ref<PriceLabel> priceLabel;
    Ref<tallowin::Cupboard> cupboard;
};

}  // namespace tallowin
