// One product in the world, on its way from a box to a shelf, into a shopper's bag and over the checkout.
#pragma once

#include <functional>

#include "game/interaction/interactable.h"

namespace tallowin {

class Checkout;
class Collider;
class ProductData;
class Shelf;

class ShopProduct : public Interactable {
public:
    enum class Location { InCardbox, OnShelf, InClientBag, OnCheckout };

    const ProductData* productData = nullptr;
    float jumpTime = 0.5f;

    // Its place on a shelf or in a box; null anywhere else.
    SceneObject* MySpot() const { return mySpot.Get(); }
    void SetSpot(SceneObject& spot) { mySpot = spot; }
    void SetLocation(Location value) { location = value; }
    // Off until the product is placed with it.
    tallowin::Collider& Collider() const;

    // Fixes the sale price to what the store asks now.
    void SetCurrentPrice();
    float GetCurrentPrice() const { return currentPrice; }

    void PlaceOnSpot(SceneObject& spot, Location newLocation, float jumpHeight, bool immediate, bool enableCollider);
    // Into a shopper's bag.
    void MoveTo(const SceneObject& target, float time, bool hideOnEnd);

    void SetReadyForCheckout(Checkout& checkout, bool canBeScanned);
    void SetCanBeScanned(bool flag);
    void HandleScanned();
    void TryForceScanProduct();
    void DestroyProduct() { Object().Destroy(); }

    bool CanBeInteracted(InteractionSystem& system) override;
    const ActionData* GetDefaultAction(InteractionSystem& system) override;
    void OnInteractionAction(InteractionSystem& system) override;
    // Goods must not hide their shelf from a player who is stocking it. One that cannot be taken back passes the aim
    // on to the shelf; one that can makes it the current shelf all the same.
    Interactable& AimTarget(InteractionSystem& system) override;
    void ShowFocusHint(InteractionSystem& system, const ActionData& action) override;

    void OnCreated() override { interactionOnMouseUp = true; }

private:
    // The shelf it stands on, if the player carries goods to put there.
    Shelf* ShelfBeingStocked(InteractionSystem& system) const;
    void GlideTo(const SceneObject& target, float time, std::function<void()> onArrival);

    float currentPrice = 0;
    bool shouldHide = false;
    Ref<Checkout> myCheckout;
    Ref<SceneObject> mySpot;
    Location location = Location::InCardbox;
};

}  // namespace tallowin
