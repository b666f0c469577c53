/*
 * Fills an entry's labels from its product and keeps the number of boxes, with the total and the
 * button's cost following it. A refresh runs through UpdateData, ShowLocked and
 * UpdateCurrentProductData, and subclasses override the last two to change what is shown. A
 * language change takes the same path. Init must come first, as the other methods read the product
 * without a check.
 */
#include "game/computer/base_product_entry.h"

#include <algorithm>

#include "engine/text/localization.h"
#include "game/catalogue/product_manager.h"
#include "game/computer/offer_parts.h"
#include "game/core/localization_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/money_text.h"
#include "game/hud/product_picture.h"
#include "platform/log.h"

namespace tallowin {

void BaseProductEntry::OnEnabled() {
    Localization::Get().LocaleChanged.Subscribe(*this, &BaseProductEntry::LocaleChanged);
}

void BaseProductEntry::OnDisabled() {
    Localization::Get().LocaleChanged.Unsubscribe(*this, &BaseProductEntry::LocaleChanged);
}

void BaseProductEntry::Init(const GeneralProduct& product) {
    currentProduct = &product;
    UpdateData();
}

void BaseProductEntry::UpdateData() {
    ShowLocked(!currentProduct->IsUnlocked());
}

void BaseProductEntry::ShowLocked(bool flag) {
    // A locked product leaves the labels and the amount as they were; how a lock looks is up to an
    // override.
    if (!flag) UpdateCurrentProductData();
}

void BaseProductEntry::UpdateCurrentProductData() {
    UnitPrice->SetText(PlainDollarsText(currentProduct->unitPrice));
    ProductName->SetText(LocalizationManager::GetLocalizedString(currentProduct->GetName()));
    // Set before UpdatePrice and UpdateAmount, which both read it.
    currentAmount = 1;
    if (ProductImage) ProductImage->product = currentProduct;
    UpdatePrice();
    UpdateAmount();
}

void BaseProductEntry::UpdatePrice() {
    // Three boxes at 12.50 each come to 37.50, and no boxes to 0.
    const float total = currentProduct->GetBoxPrice() * static_cast<float>(currentAmount);
    TotalPrice->SetText(PlainDollarsText(total));
    addButton->SetCost(total);
}

void BaseProductEntry::UpdateAmount() {
    CurrentAmount->SetText(fmt::to_string(currentAmount));
}

void BaseProductEntry::ChangeAmount(int by) {
    // Stops at zero: a minus at 0 gives max(-1, 0) = 0.
    currentAmount = std::max(currentAmount + by, 0);
    UpdatePrice();
    UpdateAmount();
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
}

void BaseProductEntry::AddToCart() {
    Log::Info("Adding to cart! {}", currentAmount);
    ProductManager::Instance().AddToCart(*currentProduct, currentAmount);
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
}

}  // namespace tallowin
