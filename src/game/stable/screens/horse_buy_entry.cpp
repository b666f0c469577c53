/*
 * Shows a type of horse for sale and carries out its purchase. Init ties the tile to a preset and
 * subscribes it to changes of store level and language, which redraw as much as each affects. A
 * click goes through OnBuyClick, which checks, asks and leaves the rest to Buy. Buy checks again,
 * adds the horse and only then takes the money.
 */
#include "game/stable/screens/horse_buy_entry.h"

#include "engine/assets/assets.h"
#include "engine/text/localization.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/confirm_screen.h"
#include "game/hud/main_ui_manager.h"
#include "game/save/data_saver.h"
#include "game/stable/horses_manager.h"

namespace tallowin {

void HorseBuyEntry::Init(const HorsePreset& preset) {
    // Only the address is kept, so the preset must stay where it is for as long as the tile is in
    // use.
    horsePreset = &preset;
    buyButton->Object().name = fmt::format("buy_horse_{}", preset.Id);
    Render();
    // A new level changes only the requirement and the lock, while a new language needs every text
    // again.
    GameManager::StoreLevelChanged.Subscribe(*this, &HorseBuyEntry::UpdateState);
    Localization::Get().LocaleChanged.Subscribe(*this, &HorseBuyEntry::Render);
}

void HorseBuyEntry::Render() {
    RenderPreset(*horsePreset);
    descriptionText->SetText(LocalizationManager::GetLocalizedString(horsePreset->DescriptionKey));
    storeLevelReq->SetText(RequiredLevelText(horsePreset->RequiredLevelToBuy));
    buyPriceText->SetText(fmt::format("${}", horsePreset->BuyPrice));
    buyButton->SetCost(static_cast<float>(horsePreset->BuyPrice));
    UpdateState();
}

void HorseBuyEntry::UpdateState() {
    storeLevelReq->ShowMet(HasEnoughLevel(), ownedColor, notOwnedColor);
    // The level alone decides this lock. A lack of money or of a free stall comes to light in
    // CanBuy at the click.
    buyButton->SetLocked(!HasEnoughLevel());
}

bool HorseBuyEntry::HasEnoughLevel() const {
    return DataSaver::Instance().GetStoreLevel() >= horsePreset->RequiredLevelToBuy;
}

bool HorseBuyEntry::CanBuy() const {
    return DataSaver::Instance().HasEnoughMoney(static_cast<float>(horsePreset->BuyPrice)) && HasEnoughLevel() &&
           HorsesManager::Instance().HasAnyFreeStall();
}

void HorseBuyEntry::OnBuyClick() {
    const Ref<ConfirmScreen> confirm = GameManager::Instance().mainUIManager->ConfirmScreen;
    const auto hide = [confirm] { confirm->Hide(); };
    if (!CanBuy()) {
        // There is nothing to accept here, so the notice gets only the callback that hides it.
        confirm->Show(LocalizationManager::GetLocalizedString("UI_CANT_BUY_HORSE_INFO"), hide, {});
        return SoundEngine::Instance().PlayUIClip(UIClipType::WRONG);
    }

    // It is read while the player thinks it over.
    Assets::Get().Preload(horsePreset->model);
    const std::string question = LocalizationManager::GetLocalizedStringParams(
        "UI_BUY_HORSE_CONFIRM", {TextArgument(HorsePriceInQuestion(horsePreset->BuyPrice))});
    // The answer comes later, so the callback holds a reference to the tile and its own copy of
    // what hides the question.
    const auto accept = [hide, entry = Ref(this)] {
        hide();
        entry->Buy();
    };
    confirm->Show(question, accept, hide);
}

void HorseBuyEntry::Buy() {
    // The game goes on behind the question, and may have taken wages.
    if (!CanBuy() || !HorsesManager::Instance().TryAddHorse(horsePreset->Id)) return;
    // Reached only once the horse has its stall, so an attempt that fails costs nothing.
    GameManager::Instance().DecreaseDollars(static_cast<float>(horsePreset->BuyPrice));
    CelebratePurchase(image->Object());
}

// The tile has no preset yet. Init must follow before it is rendered or clicked, since both read
// the preset.
HorseBuyEntry& BuildHorseBuyEntry(UiParent list) {
    Panel& tile = AddTile(list, "horse_for_sale");
    auto& entry = tile.Object().Add<HorseBuyEntry>();
    entry.storeLevelReq = AddRequirement(DressHorseTile(entry));
    entry.buyButton = AddBuyOnceButton(tile, "buy_horse");
    entry.buyButton->button->OnClick(entry, &HorseBuyEntry::OnBuyClick);
    entry.buyPriceText = entry.buyButton->priceText;
    return entry;
}

}  // namespace tallowin
