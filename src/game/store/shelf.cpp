/*
 * Keeps the products that stand on one shelf and turns the player's click and long press into
 * actions. The first product added to an empty shelf fixes its kind, lays out the spots and puts
 * up the price label. Removing the last one takes the label down and frees the shelf for another
 * kind. To stock it, code asks GetNextSpot for a place, puts the product there and then calls
 * AddProduct, as SpawnInitialProducts does.
 */
#include "game/store/shelf.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "game/catalogue/furniture_data.h"
#include "game/catalogue/product_manager.h"
#include "game/core/environment.h"
#include "game/interaction/interaction_system.h"
#include "game/save/data_saver.h"
#include "game/store/boxes/cardbox.h"
#include "game/store/cupboard.h"
#include "game/store/price_label.h"
#include "game/store/shelf_placing.h"
#include "game/store/shop_product.h"
#include "game/store/vehicle.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr int kLastStepWithoutMoveHint = 11;

// Null for empty hands, for a closed box and for anything that is not a Cardbox, so callers need
// one check.
const Cardbox* CarriedOpenBox(const InteractionSystem& system) {
    const auto* box = dynamic_cast<const Cardbox*>(system.GetGrabbedObject());
    return box && box->IsOpened() ? box : nullptr;
}

}  // namespace

void Shelf::OnCreated() {
    // Later methods use `cupboard` without a check, so the shelf has to be created beneath one.
    cupboard = Object().FindInParents<tallowin::Cupboard>();
}

bool Shelf::HasProductsToBuy() const {
    return HasProducts() && currentProductType->HasAvailablePrice();
}

float Shelf::GetJumpHeight() const {
    return cupboard->furnitureData->productJumpHeight;
}

ShelfPlacing& Shelf::PlacingFor(ShelfPlacingType type) const {
    for (const Ref<ShelfPlacing>& placing : ShelfPlacings) {
        if (placing->PlacingType == type) return *placing;
    }
    // No placing of that type: the default layout serves instead, so ShelfPlacings must have at
    // least one entry.
    return *ShelfPlacings.front();
}

void Shelf::DetermineSpots(ShelfPlacingType type) {
    productSpots = PlacingFor(type).Spots();
}

void Shelf::LayOutFor(const ProductData& kind) {
    DetermineSpots(kind.shelfPlacingType);
    // productSpots refers to the spots themselves, so heights set here show there too. With units
    // 0.3 high, the second tier stands at 0.3 and the third at 0.6.
    PlacingFor(kind.shelfPlacingType).StackUnitsOf(kind.look.size.y);
}

// The layout changes only while the shelf is empty, because products already standing there hold
// spots of the current one. The search starts from the first spot, so gaps are filled before later
// places: with spots 0 to 3 and products on 0, 1 and 3, it returns spot 2.
SceneObject* Shelf::GetNextSpot(const ProductData& kind) {
    if (!HasProducts()) LayOutFor(kind);
    if (products.size() >= productSpots.size()) return nullptr;

    for (const Ref<SceneObject>& spot : productSpots) {
        const auto standsThere = [&spot](const Ref<ShopProduct>& product) { return product->MySpot() == spot.Get(); };
        if (std::ranges::none_of(products, standsThere)) return spot.Get();
    }
    return nullptr;
}

// Checks the kind, not the room left; a full shelf shows itself as a null from GetNextSpot.
bool Shelf::CanPlaceProduct(const ShopProduct& product) const {
    if (product.productData->storageType != cupboard->GetStoredType()) return false;
    return !currentProductType || currentProductType == product.productData;
}

void Shelf::AddProduct(ShopProduct& product, bool save) {
    if (!HasProducts()) {
        currentProductType = product.productData;
        // GetNextSpot may have done this already. Spots are kept once made, so a second pass gives
        // the same ones at the same heights.
        LayOutFor(*currentProductType);
        ShowPrice(product, *currentProductType);
        if (auto* vehicle = product.Object().Find<Vehicle>()) vehicle->SetEnabledColliderAndNavmeshObstacle(true);
        // The player still has the box in hand.
        if (save) priceLabel->SetColliderEnabled(false);
    }
    products.emplace_back(product);
    if (save) cupboard->NotifyChanged(/*forceSave=*/false);
}

ShopProduct* Shelf::RemoveLastProduct() {
    if (!HasProducts()) return nullptr;
    // The back of the list is the product added last, so stock leaves in reverse order.
    ShopProduct& product = *products.back();
    RemoveProduct(product);
    return &product;
}

void Shelf::RemoveProduct(ShopProduct& product) {
    std::erase(products, Ref(product));
    // It may still be on its way from the box.
    Tween::KillAll(product);
    if (!HasProducts()) {
        // HidePrice needs the kind to take the label off the environment's list, so
        // currentProductType is cleared after it.
        HidePrice();
        currentProductType = nullptr;
    }
    cupboard->NotifyChanged(/*forceSave=*/false);
}

void Shelf::SpawnInitialProducts(const ProductData& kind, int count) {
    for (int placed = 0; placed < count; ++placed) {
        // A spot counts as taken once its product is both placed and added, so both steps finish
        // before the next round asks. With 12 spots and a count of 15, twelve are placed and the
        // rest are dropped with a warning.
        SceneObject* spot = GetNextSpot(kind);
        if (!spot) {
            Log::Warning("a shelf holds only {} of the {} units of product {}", placed, count, kind.productId);
            return;
        }
        ShopProduct& product = ProductManager::Instance().SpawnProduct(kind);
        product.PlaceOnSpot(*spot, ShopProduct::Location::OnShelf, 0, /*immediate=*/true, /*enableCollider=*/true);
        AddProduct(product, /*save=*/false);
    }
}

void Shelf::ShowPrice(ShopProduct& product, const ProductData& kind) {
    // The label is made and registered once per stay of a kind; while it exists, a further call
    // just refreshes the price. A vehicle carries the label on its own pivot, other goods use the
    // shelf's.
    if (!priceLabel) {
        const auto* vehicle = product.Object().Find<Vehicle>();
        priceLabel = Environment::Instance().CreatePrice();
        priceLabel->Object().SetParent(vehicle ? vehicle->PriceLabelPivot : productPricePosition, Keep::Local);
        priceLabel->Init(*this);
        Environment::Instance().AddPriceLabel(kind, *priceLabel);
    }
    priceLabel->Object().SetActive(true);
    priceLabel->UpdatePrice(kind.MyStorePrice());
}

void Shelf::HidePrice() {
    if (!priceLabel) return;
    if (currentProductType) Environment::Instance().RemovePriceLabel(*currentProductType, *priceLabel);
    priceLabel->Object().Destroy();
    priceLabel = nullptr;
}

bool Shelf::CheckCanPlaceProducts(InteractionSystem& system) const {
    const Cardbox* box = CarriedOpenBox(system);
    return box && box->HasProducts();
}

// Empty hands can take from any stocked shelf. Otherwise the player must hold an open box of the
// same kind with room in it: with a boxNumber of 8, a box of 7 accepts one more and a box of 8
// does not.
bool Shelf::CanTakeProducts(InteractionSystem& system) const {
    if (!HasProducts()) return false;
    if (!system.GetGrabbedObject()) return true;
    const Cardbox* box = CarriedOpenBox(system);
    return box && box->GetProductData() == currentProductType &&
           box->GetProductsNumber() < currentProductType->boxNumber;
}

void Shelf::ShowOutlineImpl(bool flag) {
    highlight->SetActive(flag);
    Interactable::ShowOutlineImpl(flag);
}

const ActionData* Shelf::GetDefaultAction(InteractionSystem& system) {
    return &system.GetAction(CheckCanPlaceProducts(system) ? defaultAction : ActionType::MOVE);
}

std::vector<ActionData> Shelf::GetAvailableActions(InteractionSystem& system) {
    if (!CanTakeProducts(system)) return {};
    return {system.GetAction(ActionType::PICK_UP_FROM_SHELF)};
}

bool Shelf::ShouldDisplayLongClickInteractionHint() {
    // With full hands the press would do nothing.
    if (InteractionSystem::Instance().GetGrabbedObject()) return false;
    // The hint first appears at step 12.
    return DataSaver::Instance().GetTutorialStep() > kLastStepWithoutMoveHint;
}

void Shelf::OnInteractionAction(InteractionSystem& /*system*/) {
    Log::Info("Checking LONG CLICK {}", Time::Now());
    // The click itself does nothing more than start the check. The long press arrives through
    // HandleLongClick, which passes on the cupboard, not the shelf.
    StartLongClickCheck();
}

void Shelf::HandleLongClick() {
    Log::Info("HANDLING LONG CLICK {}", Time::Now());
    InteractionSystem::Instance().HandleLongClicked(*cupboard);
}

}  // namespace tallowin
