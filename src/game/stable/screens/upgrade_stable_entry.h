// A size of the stable in the shop. It is paid for at once, and the building is replaced.
#pragma once

#include "game/computer/buy_once_entry.h"

namespace tallowin {

class StableUpgradeData;

// Its `Price` stands under the badge, where the price stays to be seen once the button has gone.
class UpgradeStableEntry : public BuyOnceEntry {
public:
    Ref<Label> Name;
    Ref<Label> stallsText;
    Ref<Requirement> RequiredPrevUpgrade;

    // Takes a StableUpgradeData, and names the button "buy_stable_" and its id.
    void Init(const IBuyable& buy) override;
    void UpdateState() override;
    void Buy();

    void OnCreated() override;

private:
    void UpdateData() override;

    const StableUpgradeData* upgradeData = nullptr;
};

SceneObject& BuildStableUpgradeEntry(UiParent list);

}  // namespace tallowin
