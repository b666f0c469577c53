/*
 * Shows one stable upgrade in the shop and sells it. Init ties the row to its data, UpdateData
 * writes the texts, UpdateState passes on whether the upgrade is within reach or owned, and Buy
 * raises the stable's level through Environment. Init must come before the rest, because they read
 * through a pointer that is null until then. A change of language writes the texts again.
 */
#include "game/stable/screens/upgrade_stable_entry.h"

#include "engine/text/localization.h"
#include "game/catalogue/stable_upgrade_data.h"
#include "game/core/environment.h"

namespace tallowin {
namespace {

constexpr int kStallsPerStableLevel = 2;

}  // namespace

void UpgradeStableEntry::OnCreated() {
    BuyOnceEntry::OnCreated();
    Localization::Get().LocaleChanged.Subscribe(*this, &UpgradeStableEntry::UpdateData);
}

void UpgradeStableEntry::Init(const IBuyable& buy) {
    // The cast is unchecked, so the caller must pass a StableUpgradeData. Only its address is
    // kept, so the data has to outlive the row.
    upgradeData = &static_cast<const StableUpgradeData&>(buy);
    Bind("buy_stable", upgradeData->id);
}

void UpgradeStableEntry::UpdateData() {
    const int id = upgradeData->id;
    Name->SetText(upgradeData->GetName());
    // Id 0 gives (0 + 1) * 2 = 2 stalls, and id 3 gives 8.
    stallsText->SetKey("SHOP_STABLE_USE", (id + 1) * kStallsPerStableLevel);
    ShowNeeds(*RequiredPrevUpgrade, id, upgradeData->requiredStoreLevel, upgradeData->price);
}

void UpgradeStableEntry::UpdateState() {
    ShowState(*RequiredPrevUpgrade, upgradeData->HasEnoughLevel(), upgradeData->IsPrevUpgradeOwn(),
              upgradeData->IsAvailable(), upgradeData->IsUnlocked());
}

void UpgradeStableEntry::Buy() {
    Environment& environment = Environment::Instance();
    const bool onOffer =
        upgradeData->IsAvailable() && !upgradeData->IsUnlocked() && environment.CanIncreaseStableLevel();
    // The level goes up in the callback handed to Pay, and the row turns to its bought look only
    // if Pay returns true.
    if (Pay(onOffer, upgradeData->price, [&environment] { environment.IncreaseStableLevel(); })) ShowBought();
}

SceneObject& BuildStableUpgradeEntry(UiParent list) {
    auto [tile, texts] = AddOfferTile(list, "stable_upgrade", "🏠");
    auto& entry = tile.Object().Add<UpgradeStableEntry>();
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
