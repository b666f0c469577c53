/*
 * Makes and updates the pieces that shop entries share: the price button, the requirement line,
 * the owned badge and the offer tile. A price button derives its look from its cost, its lock and
 * the player's dollars, and works it out again when the cost or the lock is set or the wallet
 * changes. For things bought once, the button and the badge are shown in turn, never together.
 */
#include "game/computer/offer_parts.h"

#include <cmath>

#include "game/computer/shop_wallet.h"
#include "game/core/localization_manager.h"
#include "game/hud/animated_button.h"
#include "game/hud/hud_parts.h"
#include "game/hud/money_text.h"
#include "game/save/data_saver.h"

namespace tallowin {
namespace {

constexpr float kOfferSignSize = 28;
constexpr float kOfferSignGap = 8;
constexpr float kBuyOnceWidth = 220;
constexpr float kOwnedBorder = 3;
constexpr float kPurchasePunch = 0.2f;
constexpr float kPurchasePunchTime = 0.5f;
constexpr float kPriceButtonPadding = 8;
constexpr float kOfferEmojiSize = 60;

}  // namespace

void PriceButton::OnCreated() {
    ShopWallet::Changed.Subscribe(*this, &PriceButton::UpdateLook);
}

void PriceButton::SetCost(float dollars) {
    cost = dollars;
    UpdateLook();
}

void PriceButton::SetLocked(bool value) {
    locked = value;
    UpdateLook();
}

void PriceButton::UpdateLook() {
    // Above zero only when the dollars fall short: a cost of 50 with 42.30 in hand leaves 7.70
    // missing, while exactly 50 leaves 0 and is enough.
    const float missing = cost - DataSaver::Instance().GetDollars();
    const bool outOfReach = locked || missing > 0;
    Object().Get<Panel>().color = outOfReach ? Theme::kTan : Theme::kGreen;
    lock->Object().SetActive(locked);
    // The lock outranks the shortage, so a locked button does not say how much is missing.
    if (locked) {
        caption->SetKey("SHOP_LOCKED");
    } else if (missing > 0) {
        // Rounded up so that earning the sum shown is enough: 7.70 becomes 8, and 0.20 becomes 1
        // where rounding to the nearest would give 0.
        caption->SetKey("SHOP_SHORT", PlainDollarsText(std::ceil(missing)));
    } else {
        caption->SetKey(actionKey);
    }
    // White would be lost on the pale plate.
    for (Label* label : {caption.Get(), priceText.Get()}) label->SetColor(outOfReach ? Theme::kInk : kWhite);
}

void Requirement::SetText(std::string value) {
    // Hides the whole row, sign included. The test must come before the move below, which leaves
    // the string in an unspecified state.
    Widget::Of(*this).SetHidden(value.empty());
    text->SetText(std::move(value));
}

void Requirement::ShowMet(bool met, Color metColor, Color unmetColor) {
    sign->SetIcon(met ? Icon::Tick : Icon::Lock);
    sign->color = met ? metColor : unmetColor;
    text->SetColor(sign->color);
}

PriceButton& AddPriceButton(UiParent parent, std::string name, std::string actionKey) {
    Button& button = AddButton<AnimatedButton>(parent, std::move(name), ButtonKind::Confirm);
    button.Padding(kPriceButtonPadding, 0, kPriceButtonPadding, kPriceButtonPadding);
    // The button's own label gives way to the caption and the price, which stand in two lines.
    button.label->Object().SetActive(false);

    // The lock, caption and price label are set only further down, and UpdateLook uses all three,
    // so SetCost and SetLocked have to wait until the button is complete.
    auto& priced = button.Object().Add<PriceButton>();
    priced.button = button;
    // Kept as well as shown, because UpdateLook replaces the caption while the button is locked or
    // the money is short and needs the key to put it back.
    priced.actionKey = std::move(actionKey);
    priced.lock = AddIcon(button, Icon::Lock, Theme::kInk, kOfferSignSize);
    priced.lock->Object().SetActive(false);
    Widget& lines = AddWidget(button, "lines").Column();
    priced.caption = AddLabel(lines, priced.actionKey, Theme::kSmallSize, kWhite).OneLine();
    priced.priceText = AddLabel(lines, {}, Theme::kButtonTextSize, kWhite).OneLine();
    return priced;
}

Requirement& AddRequirement(UiParent parent) {
    Widget& row = AddRow(parent, "requirement").Gap(kOfferSignGap).Align(kCentreLeft);
    auto& requirement = row.Object().Add<Requirement>();
    requirement.sign = AddIcon(row, Icon::Lock, Theme::kInk, kOfferSignSize);
    requirement.text = AddCaption(row).OneLine();
    return requirement;
}

PriceButton& AddBuyOnceButton(UiParent parent, std::string name) {
    PriceButton& priced = AddPriceButton(parent, std::move(name), "UI_BUY");
    // The same width as the owned badge, so that swapping one for the other does not shift the
    // row.
    priced.button->Width(kBuyOnceWidth);
    return priced;
}

SceneObject& AddOwnedBadge(UiParent parent) {
    Panel& badge = AddPanel(parent, "owned", Theme::kPaper, Theme::kRound).Size(kBuyOnceWidth, Theme::kMinButtonSize);
    badge.Row(kOfferSignGap).Padding(Theme::kGap, 0);
    badge.borderWidth = kOwnedBorder;
    badge.borderColor = Theme::kGreen;
    AddIcon(badge, Icon::Tick, Theme::kGreen);
    AddLabel(badge, "UI_OWNED", Theme::kButtonTextSize, Theme::kGreen).OneLine();
    return badge.Object();
}

void ShowBuyOnce(PriceButton& button, SceneObject& ownedBadge, bool available, bool owned) {
    // Once the thing is owned the lock no longer matters, as the button is hidden.
    button.SetLocked(!available);
    ownedBadge.SetActive(owned);
    button.Object().SetActive(!owned);
}

void CelebratePurchase(SceneObject& ownedBadge) {
    PunchPanel(ownedBadge, kPurchasePunch, kPurchasePunchTime);
}

OfferTile AddOfferTile(UiParent list, const std::string& name, std::string emoji) {
    Panel& tile = AddTile(list, name).Row(Theme::kGap);
    AddEmoji(tile, std::move(emoji), kOfferEmojiSize);
    Widget& texts = AddColumn(tile).Gap(0).FillWidth();
    // Both are returned because they are filled separately: texts go into the column, and whatever
    // is added to the tile comes after it in the row.
    return {tile, texts};
}

std::string NumberedText(std::string_view key, int number) {
    // The number is written as given, after the localised words, so a caller whose ids count from
    // zero adds one first.
    return fmt::format("{} {}", LocalizationManager::GetLocalizedString(key), number);
}

std::string RequiredLevelText(int storeLevel) {
    // Store levels count from zero, so level 4 is shown as 5.
    return NumberedText("UI_REQUIRED_STORE_LEVEL", storeLevel + 1);
}

}  // namespace tallowin
