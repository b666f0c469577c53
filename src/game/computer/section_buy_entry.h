// A store section in the shop. It is paid for at once, and the back wall moves out.
#pragma once

#include "game/computer/buy_once_entry.h"

namespace tallowin {

class SectionData;

class SectionBuyEntry : public BuyOnceEntry {
public:
    Ref<Label> SectionName;
    Ref<Requirement> RequiredSection;

    // Takes a SectionData, and names the button "buy_section_" and its id.
    void Init(const IBuyable& buy) override;
    void UpdateState() override;
    void BuySection();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void UpdateData() override;

    const SectionData* currentSection = nullptr;
};

SceneObject& BuildSectionEntry(UiParent list);

}  // namespace tallowin
