/*
 * Moves one product from a shelf into a box in the player's hands. CheckCanGetProductFromThisShelf
 * answers whether the move is allowed, and TryPickupProductFromShelf carries it out without asking
 * again. The product itself does not travel: the box receives one of the same kind, and the object
 * from the shelf is destroyed.
 */
#include "game/store/pickup_products_from_shelf_addon.h"

#include <algorithm>

#include "game/catalogue/product_data.h"
#include "game/core/environment.h"
#include "game/core/sound_engine.h"
#include "game/interaction/interaction_system.h"
#include "game/store/boxes/cardbox.h"
#include "game/store/cupboard.h"
#include "game/store/shelf.h"
#include "game/store/shop_product.h"
#include "game/store/store.h"
#include "game/store/vehicle.h"

namespace tallowin::PickupProductsFromShelfAddon {

// Empty hands will do, as a new box is then spawned. Anything held must be an open box with room,
// made from the template that this product uses. A vehicle that has a buyer stays where it is.
bool CheckCanGetProductFromThisShelf(const ShopProduct& product, InteractionSystem& system) {
    const auto* vehicle = product.Object().Find<Vehicle>();
    if (vehicle && vehicle->HaveBuyer()) return false;
    if (!system.GetGrabbedObject()) return true;

    const auto* box = dynamic_cast<const Cardbox*>(system.GetGrabbedObject());
    if (!box || !box->IsOpened()) return false;
    const GeneralProduct* held = box->GetProductData();
    // With a boxNumber of 12, a box that holds 11 passes and one that holds 12 does not.
    if (!held || box->GetProductsNumber() >= held->boxNumber) return false;
    if (box->boxTemplate != product.productData->cardboxPrefab) return false;
    // An empty box may still carry the data of another kind, which matters only once products are
    // in it.
    return !box->HasProducts() || held == product.productData;
}

bool TryPickupProductFromShelf(ShopProduct& product) {
    Shelf* shelf = FindProductShelf(product);
    if (!shelf) return false;

    // Off the shelf first, destroyed last: both branches below still read the product's data.
    shelf->RemoveProduct(product);
    InteractionSystem& system = InteractionSystem::Instance();
    if (auto* box = dynamic_cast<Cardbox*>(system.GetGrabbedObject())) {
        box->AddProductInstant(*product.productData);
        SoundEngine::Instance().PlayPlayerEffect(PlayerEffect::PICK_UP);
        // A box that was empty can stock this shelf again.
        system.UpdateCurrentShelf(shelf);
    } else {
        SpawnEmptyOpenedCardboxInPlayerHandsBasedOnShopProduct(product);
    }
    product.DestroyProduct();
    return true;
}

Shelf* FindProductShelf(const ShopProduct& product) {
    // Compared by address, since a shelf can hold many products of the same kind.
    const auto isIt = [&product](const Ref<ShopProduct>& each) { return each.Get() == &product; };
    for (const Ref<Cupboard>& cupboard : Environment::Instance().store->Cupboards()) {
        for (const Ref<Shelf>& shelf : cupboard->Shelves()) {
            if (std::ranges::any_of(shelf->Products(), isIt)) return shelf.Get();
        }
    }
    return nullptr;
}

void SpawnEmptyOpenedCardboxInPlayerHandsBasedOnShopProduct(const ShopProduct& product) {
    const ProductData& kind = *product.productData;
    CardboxGeneral& box = Environment::Instance().SpawnCardbox(*kind.cardboxPrefab, kind, 1);
    // In hand first: a vehicle's box lets its vehicle out wherever it is opened.
    box.Grab(/*instantMove=*/true);
    box.Open();
    InteractionSystem::Instance().UpdateCurrentShelf(nullptr);
}

SceneObject* FindFirstFreeSpot(const Cardbox& box) {
    for (const Ref<SceneObject>& spot : box.spots) {
        const auto takesIt = [&spot](const Ref<ShopProduct>& product) {
            return !product->MySpot() || product->MySpot() == spot.Get();
        };
        if (std::ranges::none_of(box.Products(), takesIt)) return spot.Get();
    }
    return nullptr;
}

}  // namespace tallowin::PickupProductsFromShelfAddon
