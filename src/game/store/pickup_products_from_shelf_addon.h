// Taking products back off a shelf: into the open box that the player carries, or into a new one.
#pragma once

namespace tallowin {

class Cardbox;
class InteractionSystem;
class SceneObject;
class Shelf;
class ShopProduct;

namespace PickupProductsFromShelfAddon {

bool CheckCanGetProductFromThisShelf(const ShopProduct& product, InteractionSystem& system);
// False when the product is on none of the store's shelves.
bool TryPickupProductFromShelf(ShopProduct& product);
Shelf* FindProductShelf(const ShopProduct& product);
// The box comes with one product of this kind in it.
void SpawnEmptyOpenedCardboxInPlayerHandsBasedOnShopProduct(const ShopProduct& product);
// Null when the box is full.
SceneObject* FindFirstFreeSpot(const Cardbox& box);

}  // namespace PickupProductsFromShelfAddon
}  // namespace tallowin
