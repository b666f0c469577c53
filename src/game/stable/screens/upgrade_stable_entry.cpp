#include "game/stable/screens/upgrade_stable_entry.h"

#include "engine/text/localization.h"
#include "game/catalogue/stable_upgrade_data.h"
#include "game/computer/shop_wallet.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/hud_parts.h"
#include "game/hud/money_text.h"
#include "game/save/data_saver.h"

namespace tallowin {
namespace {

constexpr int kStallsPerStableLevel = 2;
constexpr float kStableEmojiSize = 60;

}  // namespace

void UpgradeStableEntry::OnCreated() {
    // Buying one size spends money, and so opens the next.
    ShopWallet::Changed.Subscribe(*this, &UpgradeStableEntry::UpdateState);
    Localization::Get().LocaleChanged.Subscribe(*this, &UpgradeStableEntry::UpdateData);
}

void UpgradeStableEntry::Init(const IBuyable& buy) {
    upgradeData = &static_cast<const StableUpgradeData&>(buy);
    notOwned->Object().name = fmt::format("buy_stable_{}", upgradeData->id);
    UpdateData();
    UpdateState();
}

void UpgradeStableEntry::UpdateData() {
    const int id = upgradeData->id;
    Name->SetText(upgradeData->GetName());
    stallsText->SetKey("SHOP_STABLE_USE", (id + 1) * kStallsPerStableLevel);
    RequiredLevel->SetText(RequiredLevelText(upgradeData->requiredStoreLevel));
    RequiredPrevUpgrade->SetText(id == 0 ? "" : NumberedText("UI_REQUIRED_SECTION", id));
    Price->SetText(PlainDollarsText(upgradeData->price));
    notOwned->priceText->SetText(Price->GetText());
    notOwned->SetCost(upgradeData->price);
}

void UpgradeStableEntry::UpdateState() {
    RequiredLevel->ShowMet(upgradeData->HasEnoughLevel(), ownedColor, notOwnedColor);
    RequiredPrevUpgrade->ShowMet(upgradeData->IsPrevUpgradeOwn(), ownedColor, notOwnedColor);
    ShowBuyOnce(*notOwned, *owned, upgradeData->IsAvailable(), upgradeData->IsUnlocked());
}

void UpgradeStableEntry::Buy() {
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
    DataSaver& saver = DataSaver::Instance();
    Environment& environment = Environment::Instance();
    const bool isOnOffer = upgradeData->IsAvailable() && !upgradeData->IsUnlocked();
    if (!isOnOffer || !saver.HasEnoughMoney(upgradeData->price) || !environment.CanIncreaseStableLevel()) {
        return SoundEngine::Instance().PlayUIClip(UIClipType::WRONG);
    }

    saver.SaveTogether([&] {
        GameManager::Instance().DecreaseDollars(upgradeData->price);
        environment.IncreaseStableLevel();
    });
    UpdateState();
    CelebratePurchase(*owned);
}

SceneObject& BuildStableUpgradeEntry(UiParent list) {
    Panel& tile = AddTile(list, "stable_upgrade").Row(Theme::kGap);
    auto& entry = tile.Object().Add<UpgradeStableEntry>();
    AddEmoji(tile, "🏠", kStableEmojiSize);
    Widget& texts = AddColumn(tile).Gap(0).FillWidth();
    entry.Name = AddHeading(texts).OneLine();
    entry.stallsText = AddCaption(texts).OneLine();
    entry.RequiredLevel = AddRequirement(texts);
    entry.RequiredPrevUpgrade = AddRequirement(texts);

    entry.notOwned = AddBuyOnceButton(tile, "buy_stable");
    entry.notOwned->button->OnClick(entry, &UpgradeStableEntry::Buy);
    Widget& bought = AddWidget(tile, "bought").Column();
    AddOwnedBadge(bought);
    entry.Price = AddCaption(bought).OneLine();
    entry.owned = bought.Object();
    return tile.Object();
}

}  // namespace tallowin
