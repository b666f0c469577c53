/*
 * Shows an owned horse and sells it after a question. The tile is tied to a stall's id rather than
 * to a horse, and GetHorseEntity finds the horse when it is needed. Render and CanBeSell both go
 * through it. OnSell fixes the stall and the price when it asks, and SellHorseFor acts on them
 * once the player accepts.
 */
#include "game/stable/screens/horse_entry.h"

#include <cmath>

#include "engine/text/localization.h"
#include "game/computer/offer_parts.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/confirm_screen.h"
#include "game/hud/main_ui_manager.h"
#include "game/stable/care/horse_minigames_manager.h"
#include "game/stable/horse_entity.h"
#include "game/stable/horses_manager.h"

namespace tallowin {
namespace {

constexpr float kSellButtonWidth = 220;

void SellHorseFor(int stallId, int price) {
    // The horse may have gone or entered a minigame while the question was open. Then nothing is
    // paid.
    if (!HorsesManager::Instance().TryRemoveHorse(stallId)) return;
    SoundEngine::Instance().PlayUIClip(UIClipType::COMPLETED);
    GameManager::Instance().IncreaseDollars(static_cast<float>(price), /*showDollarsChange=*/true, 0);
}

}  // namespace

void HorseEntry::Init(int id) {
    stallId = id;
    sellButton->Object().name = fmt::format("sell_horse_{}", id);
    Render();
    // The event is shared by all horses, so the tile also redraws when another one changes.
    HorseEntity::HorseStatStateChanged.Subscribe(*this, [this](HorseEntity&) { Render(); });
    Localization::Get().LocaleChanged.Subscribe(*this, &HorseEntry::Render);
}

HorseEntity* HorseEntry::GetHorseEntity() {
    // An empty reference is looked up again by the stall's id, which stays the same in every size
    // of the stable.
    if (!horseEntity) horseEntity = HorsesManager::Instance().FindHorse(stallId);
    return horseEntity.Get();
}

void HorseEntry::Render() {
    const HorseEntity* horse = GetHorseEntity();
    // With no horse to show, the tile keeps its last contents.
    if (!horse) return;
    RenderPreset(*horse->HorsePreset);
    // Ids count from zero and the shown numbers from one, so stall 0 is shown as 1.
    stallText->SetText(NumberedText("UI_STALL", stallId + 1));
    sellPriceText->SetText(fmt::format("${}", horse->HorsePreset->SellPrice));
    descriptionText->SetText(horse->GetHorseDescription());
    sellButton->SetLocked(!CanBeSell());
}

bool HorseEntry::CanBeSell() {
    const HorseEntity* horse = GetHorseEntity();
    // A horse that is hired out or in the running minigame is not for sale.
    return horse && !horse->IsHired() && horse != HorseMinigamesManager::Instance().RunningMinigameHorseEntity();
}

void HorseEntry::OnSell() {
    if (!CanBeSell()) return SoundEngine::Instance().PlayUIClip(UIClipType::WRONG);
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);

    // CanBeSell has just looked the horse up, so the reference is filled here.
    const HorsePreset& preset = *horseEntity->HorsePreset;
    const float share = static_cast<float>(preset.SellPrice) / static_cast<float>(preset.BuyPrice);
    // Rounded to the nearest, not cut: a sell price of 2 against a buy price of 3 gives 67
    // percent. Cutting could also lose a whole percent to float error.
    const auto percent = static_cast<int>(std::lrint(share * 100));
    const std::string question = LocalizationManager::GetLocalizedStringParams(
        "UI_SELL_HORSE_CONFIRM", {TextArgument(percent), TextArgument(HorsePriceInQuestion(preset.SellPrice))});

    const Ref<ConfirmScreen> confirm = GameManager::Instance().mainUIManager->ConfirmScreen;
    // Takes the id and the price by value, so the sale needs neither the tile nor the preset, and
    // pays the price that was asked about.
    const auto accept = [confirm, stall = stallId, price = preset.SellPrice] {
        confirm->Hide();
        SellHorseFor(stall, price);
    };
    confirm->Show(question, accept, [confirm] { confirm->Hide(); });
}

// Init must follow to give the tile its stall; until then its id is 0.
HorseEntry& BuildHorseEntry(UiParent list) {
    Panel& tile = AddTile(list, "owned_horse");
    auto& entry = tile.Object().Add<HorseEntry>();
    entry.stallText = AddCaption(DressHorseTile(entry)).OneLine();
    entry.descriptionText->FontSize(Theme::kBodySize).Tint(Theme::kInk);

    entry.sellButton = AddPriceButton(tile, "sell_horse", "UI_SELL");
    entry.sellButton->button->Width(kSellButtonWidth).OnClick(entry, &HorseEntry::OnSell);
    entry.sellPriceText = entry.sellButton->priceText;
    return entry;
}

}  // namespace tallowin
