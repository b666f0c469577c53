// A store section in the shop. It is paid for at once, and the back wall moves out.
#pragma once

#include "game/computer/offer_parts.h"
#include "game/core/interfaces.h"

namespace tallowin {

class SectionData;

class SectionBuyEntry : public Component, public IUpdatable {
public:
    Ref<Label> SectionName;
    Ref<Requirement> RequiredLevel;
    Ref<Requirement> RequiredSection;
    Ref<Label> Price;
    Ref<SceneObject> owned;
    // The buy button, with the price on it.
    Ref<PriceButton> notOwned;
    Color ownedColor = kDefaultOwnedColor;
    Color notOwnedColor = kDefaultNotOwnedColor;

    // Takes a SectionData, and names the button "buy_section_" and its id.
    void Init(const IBuyable& buy) override;
    void UpdateState() override;
    void BuySection();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void UpdateData();

    const SectionData* currentSection = nullptr;
};

SceneObject& BuildSectionEntry(UiParent list);

}  // namespace tallowin
