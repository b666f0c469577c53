// What the shop's entries share to say whether a thing can be had. Each state has a word or a sign, not only a colour.
#pragma once

#include <string>

#include "engine/ui/builders.h"

namespace tallowin {

inline constexpr Color kDefaultOwnedColor{0, 0.67f, 0, 1};
inline constexpr Color kDefaultNotOwnedColor{1, 0, 0, 1};

// A button with a price under a caption. It pales and says why when the thing is locked or costs more than the player
// has, but can always be pressed: refusing is up to whoever sells.
class PriceButton : public Component {
public:
    Ref<Button> button;
    Ref<Label> caption;
    // Its text is the seller's to write.
    Ref<Label> priceText;
    Ref<Image> lock;
    // The caption while it can be afforded.
    std::string actionKey;

    void SetCost(float dollars);
    void SetLocked(bool value);

    void OnCreated() override;

private:
    void UpdateLook();

    float cost = 0;
    bool locked = false;
};

// A line such as "Store level 4", behind a tick or a padlock.
class Requirement : public Component {
public:
    Ref<Label> text;
    Ref<Image> sign;

    // An empty text takes the line away.
    void SetText(std::string value);
    void ShowMet(bool met, Color metColor, Color unmetColor);
};

PriceButton& AddPriceButton(UiParent parent, std::string name, std::string actionKey);
Requirement& AddRequirement(UiParent parent);
// For what is bought once: a button, and the badge that takes its place afterwards.
PriceButton& AddBuyOnceButton(UiParent parent, std::string name);
SceneObject& AddOwnedBadge(UiParent parent);
// Once owned the badge stands in the button's place; until then the button is locked while the thing is not on offer.
void ShowBuyOnce(PriceButton& button, SceneObject& ownedBadge, bool available, bool owned);
void CelebratePurchase(SceneObject& ownedBadge);

// A tile for one thing on offer: a picture, then a column for its name and what it still needs.
struct OfferTile {
    Panel& tile;
    Widget& texts;
};
OfferTile AddOfferTile(UiParent list, const std::string& name, std::string emoji);

// The key's text, a blank and the number: "License 2".
std::string NumberedText(std::string_view key, int number);
// For a level counted from 0.
std::string RequiredLevelText(int storeLevel);

}  // namespace tallowin
