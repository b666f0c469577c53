#include "game/store/price_label.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/text/text_label.h"
#include "game/store/distinct.h"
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
    if (OverridenOnInteractionAction) OverridenOnInteractionAction();
    OnAnyInteraction.Raise();
}

void PriceLabel::OnDestroyed() {
    std::erase(Instances, Ref(*this));
}

}  // namespace tallowin
