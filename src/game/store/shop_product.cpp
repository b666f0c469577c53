/*
 * Moves a product between box, shelf and bag, and decides what a tap on it does. PlaceOnSpot and
 * MoveTo set the location together with the flags that let the player reach it, and
 * OnInteractionAction reads that location to choose between taking back and scanning.
 * SetReadyForCheckout ties the product to a checkout; HandleScanned cuts that tie, sends it to the
 * bag and destroys it on arrival.
 */
#include "game/store/shop_product.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/catalogue/product_data.h"
#include "game/checkout/checkout.h"
#include "game/interaction/interaction_system.h"
#include "game/store/pickup_products_from_shelf_addon.h"
#include "game/store/shelf.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr float kScanToBagTime = 0.5f;

}  // namespace

Collider& ShopProduct::Collider() const {
    return *Object().FindInChildren<tallowin::Collider>();
}

void ShopProduct::SetCurrentPrice() {
    currentPrice = productData->MyStorePrice();
}

void ShopProduct::PlaceOnSpot(SceneObject& spot, Location newLocation, float jumpHeight, bool immediate,
                              bool enableCollider) {
    location = newLocation;
    // An earlier flight would otherwise go on pulling the product towards its old target.
    Tween::KillAll(*this);
    Object().SetParent(spot);
    Object().SetLocalScale(Vec3{1});
    if (immediate) {
        Object().SetPose(spot);
    } else {
        Tween::Jump(*this, spot.Position(), jumpHeight, 1, jumpTime);
        Tween::Rotate(*this, spot.Rotation(), jumpTime);
    }
    if (enableCollider) Collider().SetEnabled(true);

    // In a box or on a shelf the product claims its spot and answers when the touch is released.
    // At OnCheckout it gives the spot up and ignores the player until SetCanBeScanned(true).
    const bool stored = location == Location::InCardbox || location == Location::OnShelf;
    interactionOnMouseUp = stored;
    CanInteract = stored;
    mySpot = stored ? &spot : nullptr;
    canInteractWithoutAim = !stored;
}

void ShopProduct::GlideTo(const SceneObject& target, float time, std::function<void()> onArrival) {
    Tween::KillAll(*this);
    Tween::Rotate(*this, target.Rotation(), time);
    Tween::Move(*this, target.Position(), time).OnComplete(std::move(onArrival));
}

void ShopProduct::MoveTo(const SceneObject& target, float time, bool hideOnEnd) {
    shouldHide = hideOnEnd;
    // The callback reads shouldHide on arrival, so the value that counts is the one held when the
    // glide ends.
    GlideTo(target, time, [this] {
        if (shouldHide) Object().SetActive(false);
    });
    location = Location::InClientBag;
    CanInteract = false;
}

void ShopProduct::SetReadyForCheckout(Checkout& checkout, bool canBeScanned) {
    Collider().SetEnabled(true);
    // False leaves CanInteract as it was, so the product stays closed to taps if PlaceOnSpot put
    // it on the checkout.
    if (canBeScanned) SetCanBeScanned(true);
    myCheckout = checkout;
}

void ShopProduct::SetCanBeScanned(bool flag) {
    CanInteract = flag;
    ShowOutline(flag);
}

void ShopProduct::HandleScanned() {
    // A product is rung up once, however often it is tapped on its way to the bag.
    const Ref<Checkout> checkout = std::exchange(myCheckout, nullptr);
    if (!checkout) return;

    SetCanBeScanned(false);
    // Nor may it catch the tap meant for the next one.
    Collider().SetEnabled(false);
    GlideTo(*checkout->CheckoutBag, kScanToBagTime, [this] { DestroyProduct(); });
    // The checkout hears of the scan at once, while the product still has its half second of
    // flight before DestroyProduct.
    checkout->OnProductScanned(*this);
}

void ShopProduct::TryForceScanProduct() {
    if (!myCheckout) {
        Log::Info("Cannot scan product: myCheckout is not set");
        return;
    }
    HandleScanned();
}

bool ShopProduct::CanBeInteracted(InteractionSystem& system) {
    return CanInteract && PickupProductsFromShelfAddon::CheckCanGetProductFromThisShelf(*this, system);
}

const ActionData* ShopProduct::GetDefaultAction(InteractionSystem& system) {
    const bool canTakeBack =
        location == Location::OnShelf && PickupProductsFromShelfAddon::CheckCanGetProductFromThisShelf(*this, system);
    return &system.GetAction(canTakeBack ? ActionType::PICK_UP_FROM_SHELF : defaultAction);
}

void ShopProduct::OnInteractionAction(InteractionSystem& system) {
    // A product on a shelf gets past this block only when it may be interacted with but the
    // pick-up did not succeed.
    if (location == Location::OnShelf) {
        // What the player holds can change between the touch and the release.
        if (!CanBeInteracted(system) || PickupProductsFromShelfAddon::TryPickupProductFromShelf(*this)) return;
    }
    if (system.CanScanProduct(myCheckout.Get())) HandleScanned();
}

Shelf* ShopProduct::ShelfBeingStocked(InteractionSystem& system) const {
    // The location is tested first, so a product that is boxed, bagged or on the checkout never
    // searches its parents for a shelf.
    Shelf* shelf = location == Location::OnShelf ? Object().FindInParents<Shelf>() : nullptr;
    return shelf && shelf->CheckCanPlaceProducts(system) ? shelf : nullptr;
}

Interactable& ShopProduct::AimTarget(InteractionSystem& system) {
    Shelf* shelf = ShelfBeingStocked(system);
    if (shelf && !CanBeInteracted(system)) return *shelf;
    return *this;
}

void ShopProduct::ShowFocusHint(InteractionSystem& system, const ActionData& action) {
    // The shelf has to be made current here because the aim stayed on the product and never
    // reached the shelf itself.
    if (Shelf* shelf = ShelfBeingStocked(system)) system.UpdateCurrentShelf(shelf);
    Interactable::ShowFocusHint(system, action);
}

}  // namespace tallowin
