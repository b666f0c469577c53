/*
 * Shows one store section as a tile and sells it. Init stores the section that the other methods
 * read, so it has to come before them. UpdateData writes the texts and UpdateState the conditions,
 * while BuySection pays, enlarges the store and then shows the tile as bought.
 */
#include "game/computer/section_buy_entry.h"

#include "engine/text/localization.h"
#include "game/catalogue/section_data.h"
#include "game/core/environment.h"
#include "game/save/data_saver.h"
#include "game/store/store.h"

namespace tallowin {

// The texts follow the language only while the entry is enabled; OnDisabled has to name the same
// method to end this subscription.
void SectionBuyEntry::OnEnabled() {
    Localization::Get().LocaleChanged.Subscribe(*this, &SectionBuyEntry::UpdateData);
}

void SectionBuyEntry::OnDisabled() {
    Localization::Get().LocaleChanged.Unsubscribe(*this, &SectionBuyEntry::UpdateData);
}

void SectionBuyEntry::Init(const IBuyable& buy) {
    currentSection = &static_cast<const SectionData&>(buy);
    Bind("buy_section", currentSection->sectionId);
}

void SectionBuyEntry::UpdateData() {
    SectionName->SetText(currentSection->GetName());
    ShowNeeds(*RequiredSection, currentSection->sectionId, currentSection->requiredStoreLevel, currentSection->price);
}

void SectionBuyEntry::UpdateState() {
    ShowState(*RequiredSection, currentSection->HasEnoughLevel(), currentSection->HasEnoughSection(),
              currentSection->IsAvailable(), currentSection->IsUnlocked());
}

void SectionBuyEntry::BuySection() {
    // Checked again on the press, since a locked price button can still be pressed.
    const bool onOffer = currentSection->IsAvailable() && !currentSection->IsUnlocked();
    // A purchase is recorded by raising the count of enlargements, not by the section's id. The
    // store's size is updated after that, and not at all when Pay returns false.
    if (!Pay(onOffer, currentSection->price, [] { DataSaver::Instance().IncreaseStoreEnlargements(); })) return;
    Environment::Instance().store->UpdateSize(/*immediate=*/false, /*rebuildNavigation=*/true);
    ShowBought();
}

SceneObject& BuildSectionEntry(UiParent list) {
    auto [tile, texts] = AddOfferTile(list, "section", "🧱");
    auto& entry = tile.Object().Add<SectionBuyEntry>();
    entry.SectionName = AddHeading(texts).OneLine();
    AddCaption(texts, "SHOP_SECTION_USE").OneLine();
    entry.RequiredLevel = AddRequirement(texts);
    entry.RequiredSection = AddRequirement(texts);

    entry.notOwned = AddBuyOnceButton(tile, "buy_section");
    entry.notOwned->button->OnClick(entry, &SectionBuyEntry::BuySection);
    // The price label belongs to the button; the entry only writes its text.
    entry.Price = entry.notOwned->priceText;
    entry.owned = AddOwnedBadge(tile);
    return tile.Object();
}

}  // namespace tallowin
