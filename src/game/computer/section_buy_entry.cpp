#include "game/computer/section_buy_entry.h"

#include "engine/text/localization.h"
#include "game/catalogue/section_data.h"
#include "game/computer/shop_wallet.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/hud_parts.h"
#include "game/hud/money_text.h"
#include "game/save/data_saver.h"
#include "game/store/store.h"

namespace tallowin {
namespace {

constexpr float kSectionEmojiSize = 60;

}  // namespace

void SectionBuyEntry::OnCreated() {
    // Buying one section spends money, and so opens the next without the screen being shown again.
    ShopWallet::Changed.Subscribe(*this, &SectionBuyEntry::UpdateState);
}

void SectionBuyEntry::OnEnabled() {
    Localization::Get().LocaleChanged.Subscribe(*this, &SectionBuyEntry::UpdateData);
}

void SectionBuyEntry::OnDisabled() {
    Localization::Get().LocaleChanged.Unsubscribe(*this, &SectionBuyEntry::UpdateData);
}

void SectionBuyEntry::Init(const IBuyable& buy) {
    currentSection = &static_cast<const SectionData&>(buy);
    notOwned->Object().name = fmt::format("buy_section_{}", currentSection->sectionId);
    UpdateData();
    UpdateState();
}

void SectionBuyEntry::UpdateData() {
    const int id = currentSection->sectionId;
    SectionName->SetText(currentSection->GetName());
    RequiredLevel->SetText(RequiredLevelText(currentSection->requiredStoreLevel));
    RequiredSection->SetText(id == 0 ? "" : NumberedText("UI_REQUIRED_SECTION", id));
    Price->SetText(PlainDollarsText(currentSection->price));
    notOwned->SetCost(currentSection->price);
}

void SectionBuyEntry::UpdateState() {
    RequiredLevel->ShowMet(currentSection->HasEnoughLevel(), ownedColor, notOwnedColor);
    RequiredSection->ShowMet(currentSection->HasEnoughSection(), ownedColor, notOwnedColor);
    ShowBuyOnce(*notOwned, *owned, currentSection->IsAvailable(), currentSection->IsUnlocked());
}

void SectionBuyEntry::BuySection() {
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
    DataSaver& saver = DataSaver::Instance();
    const bool canBuy = currentSection->IsAvailable() && saver.HasEnoughMoney(currentSection->price);
    if (!canBuy || currentSection->IsUnlocked()) return SoundEngine::Instance().PlayUIClip(UIClipType::WRONG);

    saver.SaveTogether([&] {
        GameManager::Instance().DecreaseDollars(currentSection->price);
        saver.IncreaseStoreEnlargements();
    });
    Environment::Instance().store->UpdateSize(/*immediate=*/false, /*rebuildNavigation=*/true);
    UpdateState();
    CelebratePurchase(*owned);
}

SceneObject& BuildSectionEntry(UiParent list) {
    Panel& tile = AddTile(list, "section").Row(Theme::kGap);
    auto& entry = tile.Object().Add<SectionBuyEntry>();
    AddEmoji(tile, "🧱", kSectionEmojiSize);
    Widget& texts = AddColumn(tile).Gap(0).FillWidth();
    entry.SectionName = AddHeading(texts).OneLine();
    AddCaption(texts, "SHOP_SECTION_USE").OneLine();
    entry.RequiredLevel = AddRequirement(texts);
    entry.RequiredSection = AddRequirement(texts);

    entry.notOwned = AddBuyOnceButton(tile, "buy_section");
    entry.notOwned->button->OnClick(entry, &SectionBuyEntry::BuySection);
    entry.Price = entry.notOwned->priceText;
    entry.owned = AddOwnedBadge(tile);
    return tile.Object();
}

}  // namespace tallowin
