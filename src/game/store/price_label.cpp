/*
 * Shows the price of a shelf's products and answers a tap on the tag. Init ties the label to its
 * shelf and lists it in Instances, and OnDestroyed takes it off the list.
 */
#include "game/store/price_label.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/text/text_label.h"
#include "game/core/game_manager.h"
#include "game/store/distinct.h"
#include "game/store/screens/priced_item.h"
#include "game/store/shelf.h"

namespace tallowin {

std::string PriceLabelText(float value) {
    return value > 0 ? fmt::format("${:.2f}", value) : "-";
}

void PriceLabel::Init(Shelf& shelf) {
    currentShelf = shelf;
    AppendIfNew(Instances, Ref(*this));
}

void PriceLabel::UpdatePrice(float value) {
    Price->SetText(PriceLabelText(value));
}

void PriceLabel::SetColliderEnabled(bool flag) {
    collid->SetEnabled(flag);
}

void PriceLabel::OnInteractionAction(InteractionSystem& /*system*/) {
    // Without an override, Init must have run, as the shelf is read here. A shelf with no product
    // opens no editor, but OnAnyInteraction is raised all the same.
    if (OverridenOnInteractionAction) {
        OverridenOnInteractionAction();
    } else if (const ProductData* product = currentShelf->CurrentProductData()) {
        GameManager::Instance().ShowPriceChangeLabel(PricedProduct(*product));
    }
    OnAnyInteraction.Raise();
}

void PriceLabel::OnDestroyed() {
    std::erase(Instances, Ref(*this));
}

}  // namespace tallowin
