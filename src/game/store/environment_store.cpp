/*
 * Ties the shop's events to its store, its price labels and its saving. ListenToStore subscribes
 * the handlers: a grab switches the price colliders off and a throw switches them back on, a
 * placed piece goes to the store, and the timed save writes store and boxes. The label methods
 * share one map from product id to labels, so a price change reaches just the labels of that
 * product.
 */
#include "engine/scene/scene.h"
#include "game/checkout/checkout.h"
#include "game/core/environment.h"
#include "game/interaction/interaction_system.h"
#include "game/save/data_saver.h"
#include "game/store/furniture.h"
#include "game/store/furniture_manager.h"
#include "game/store/price_label.h"
#include "game/store/product_prefab.h"
#include "game/store/store.h"
#include "platform/log.h"

namespace tallowin {

void Environment::ListenToStore() {
    FurnitureManager::Instance().OnNewFurniturePlaced.Subscribe(*this, &Environment::OnNewFurniturePlaced);
    InteractionSystem& system = InteractionSystem::Instance();
    system.OnObjectGrabbed.Subscribe(*this, [this](GrabbedObject&) { TurnPriceColliders(false); });
    system.OnGrabbedThrowed.Subscribe(*this, [this](GrabbedObject&) { TurnPriceColliders(true); });
    DataSaver::CollectingTimedSave.Subscribe(*this, [this] { SaveData(/*force=*/false); });
}

bool Environment::IsTallowinOpen() const {
    return store->IsOpen();
}

void Environment::SetTallowinOpen(bool flag) {
    store->SetOpen(flag);
}

void Environment::AddNewFurnitureIfNeeded(Furniture& furniture) {
    store->AddNewFurnitureIfNeeded(furniture);
}

// The piece is handed to the store before the navmesh is updated, so that the update comes when
// the store already knows of it.
void Environment::OnNewFurniturePlaced(Furniture& furniture, bool /*newOne*/) {
    AddNewFurnitureIfNeeded(furniture);
    store->UpdateNavmesh();
    SaveCardboxes(/*force=*/false);
}

void Environment::SaveData(bool force) {
    store->SaveData(/*force=*/false);
    SaveCardboxes(force);
}

// Either source is enough: with no full shelves but one checkout where two people queue, the
// answer is still true.
bool Environment::AreMoreProductsToCheckout() const {
    const std::size_t fullShelves = store->GetFullCupboardParts().size();
    Log::Info("full shelves {}", fullShelves);
    const auto hasQueue = [](const Ref<Checkout>& checkout) { return checkout->GetQueueLength() > 0; };
    return fullShelves != 0 || std::ranges::any_of(store->GetCheckouts(), hasQueue);
}

PriceLabel& Environment::CreatePrice() {
    return Scene::Spawn(BuildPriceTag);
}

void Environment::AddPriceLabel(const ProductData& product, PriceLabel& label) {
    // The first label of a product creates its list here.
    priceLabels[product.productId].push_back(label);
}

void Environment::RemovePriceLabel(const ProductData& product, PriceLabel& label) {
    std::erase(priceLabels[product.productId], Ref(label));
}

void Environment::UpdatePrices(const ProductData& pd, float val) {
    for (const Ref<PriceLabel>& label : priceLabels[pd.productId]) {
        // The list can hold empty references, which are passed over.
        if (label) label->UpdatePrice(val);
    }
}

void Environment::TurnPriceColliders(bool flag) {
    for (const auto& [productId, labels] : priceLabels) {
        for (const Ref<PriceLabel>& label : labels) {
            if (label) label->SetColliderEnabled(flag);
        }
    }
}

}  // namespace tallowin
