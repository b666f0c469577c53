// A size of the stable in the shop. It is paid for at once, and the building is replaced.
#pragma once

#include "game/computer/offer_parts.h"
#include "game/core/interfaces.h"

namespace tallowin {

class StableUpgradeData;

class UpgradeStableEntry : public Component, public IUpdatable {
public:
    Ref<Label> Name;
    Ref<Label> stallsText;
    Ref<Requirement> RequiredLevel;
    Ref<Requirement> RequiredPrevUpgrade;
    // Under the badge, where the price stays to be seen once the button has gone.
    Ref<Label> Price;
    Ref<SceneObject> owned;
    Ref<PriceButton> notOwned;
    Color ownedColor = kDefaultOwnedColor;
    Color notOwnedColor = kDefaultNotOwnedColor;

    // Takes a StableUpgradeData, and names the button "buy_stable_" and its id.
    void Init(const IBuyable& buy) override;
    void UpdateState() override;
    void Buy();

    void OnCreated() override;

private:
    void UpdateData();

    const StableUpgradeData* upgradeData = nullptr;
};

SceneObject& BuildStableUpgradeEntry(UiParent list);

}  // namespace tallowin
