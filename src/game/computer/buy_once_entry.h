// What the shop's entries for things bought once and in order share (a stretch of shop floor, a size of the stable):
// the store level and the earlier one that each needs, its price, and the badge in the button's place once it is
// owned. It is paid for at once, not through the cart.
#pragma once

#include <functional>
#include <string_view>

#include "game/computer/offer_parts.h"
#include "game/core/interfaces.h"

namespace tallowin {

class BuyOnceEntry : public Component, public IUpdatable {
public:
    Ref<Requirement> RequiredLevel;
    Ref<Label> Price;
    Ref<SceneObject> owned;
    // The buy button, with the price on it.
    Ref<PriceButton> notOwned;
    Color ownedColor = kDefaultOwnedColor;
    Color notOwnedColor = kDefaultNotOwnedColor;

    // Buying one spends money, and so opens the next without the screen being shown again.
    void OnCreated() override;

protected:
    virtual void UpdateData() = 0;

    // Names the buy button `buttonName` and the id, then writes the entry and shows its state.
    void Bind(std::string_view buttonName, int id);
    // The store level needed, the earlier one (none before the first) and the price.
    void ShowNeeds(Requirement& earlier, int id, int requiredStoreLevel, float price);
    void ShowState(Requirement& earlier, bool levelReached, bool earlierOwned, bool available, bool unlocked);
    // The click; then, when it is on offer and the dollars cover the price, the price is taken together with
    // `alsoSaved` in one save. Otherwise the wrong sound, and false.
    bool Pay(bool onOffer, float price, const std::function<void()>& alsoSaved);
    // After the purchase: the state again, and the badge bounces.
    void ShowBought();
};

}  // namespace tallowin
