/*
 * Lets the player choose a price for one PricedItem and works out the profit and the gem charge as
 * the slider moves. BuildEditPriceScreen makes the widgets, and Init then loads an item into them,
 * which has to happen before a price is confirmed. From then on the slider holds the chosen price,
 * and ValueChangeCheck derives the rest from it. The item's own price changes only in
 * ConfirmPrice, so closing the screen drops the choice.
 */
#include "game/store/screens/edit_price_screen.h"

#include <algorithm>

#include "engine/text/localization.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/animated_button.h"
#include "game/hud/hud_layout.h"
#include "game/hud/hud_parts.h"
#include "game/hud/money_text.h"
#include "game/hud/product_picture.h"
#include "game/save/data_saver.h"
#include "game/store/screens/scaled_object.h"

namespace tallowin {
namespace {

// One press of plus or minus, and also the least range that UpdateZones divides by.
constexpr float kPriceStep = 0.01f;
constexpr float kNoPremiumMessageTime = 5;

constexpr float kPriceCardWidth = 800;
constexpr float kPriceCardPadding = 22;
constexpr float kPriceCardGap = 10;
constexpr float kPricePictureSize = 104;
constexpr float kChosenPriceSize = 56;
constexpr float kPriceConfirmWidth = 230;
constexpr float kZoneHeight = 36;
// Half the slider's knob, which stops that far from each end.
constexpr float kZoneInset = 28;
// Keeps a zone in the layout when the market price lies at an end of the slider.
constexpr float kLeastZoneShare = 0.01f;

Panel& AddPriceFigure(UiParent row, Color color) {
    return AddPanel(row, "figure", color, Theme::kTileRadius).FillWidth().Column().Padding(kPriceCardGap);
}

Widget& AddPriceZone(UiParent row, std::string key, Color color) {
    Panel& zone = AddPanel(row, "zone", color, kPriceCardGap).Height(kZoneHeight).Padding(kPriceCardGap, 0);
    AddLabel(zone, std::move(key), Theme::kSmallSize, kWhite).OneLine();
    return zone.GetWidget();
}

void AddPriceHeader(EditPriceScreen& screen, UiParent card) {
    Widget& header = AddRow(card);
    screen.ProductImage = AddProductPicture(header, kPricePictureSize);
    Widget& texts = AddWidget(header).Column().FillWidth();
    screen.ProductName = AddTitle(texts).OneLine();
    screen.MarketPrice = AddBody(texts).OneLine().Tint(Theme::kBlue);
    screen.MarketPrice->Object().Add<ScaledObject>();
    auto& close = AddIconButton<AnimatedButton>(header, "price_close", Icon::Cross, ButtonKind::Refuse);
    close._isBackButton = true;
    close.OnClick(screen, [] { GameManager::Instance().ShowInGame(); });
}

void AddPriceFigures(EditPriceScreen& screen, UiParent card) {
    Widget& figures = AddRow(card).Gap(kPriceCardGap).Stretch();
    Panel& cost = AddPriceFigure(figures, Theme::kSand);
    screen.CostLabel = AddCaption(cost, "PRICE_COST").OneLine();
    screen.Cost = AddTitle(cost).OneLine();
    Panel& price = AddPriceFigure(figures, Theme::kGold);
    AddCaption(price, "PRICE_YOURS").OneLine().Tint(Theme::kInk);
    screen.Price = AddTitle(price).OneLine().FontSize(kChosenPriceSize);
    Panel& profit = AddPriceFigure(figures, Theme::kSand);
    AddCaption(profit, "PRICE_PROFIT").OneLine();
    screen.Profit = AddTitle(profit).OneLine().Tint(Theme::kGreen);
}

void AddPriceSlider(EditPriceScreen& screen, UiParent card) {
    Widget& row = AddRow(card).Gap(kPriceCardGap).Align(kTopCentre);
    // Plain buttons, which keep up with quick tapping.
    AddIconButton(row, "price_less", Icon::Minus).OnClick(screen, &EditPriceScreen::OnDecreaseClick);
    Widget& middle = AddColumn(row).Gap(-kPriceCardGap).FillWidth();
    screen.Slider = AddSlider(middle, "price_slider", 0, 1);
    // The zones lie along the slider, which grows to the right in every language.
    Widget& zones = AddRow(middle, "zones").Gap(0).Padding(kZoneInset, 0).LeftToRight();
    // The widths of both zones are left open here and set by UpdateZones for each item.
    screen.freeZone = AddPriceZone(zones, "PRICE_ZONE_FREE", Theme::kGreen);
    screen.premiumZone = AddPriceZone(zones, "PRICE_ZONE_PREMIUM", Theme::kBlue);
    AddIconButton(row, "price_more", Icon::Plus).OnClick(screen, &EditPriceScreen::OnIncreaseClick);
}

}  // namespace

void EditPriceScreen::OnFirstFrame() {
    // The plus and minus buttons only move the slider, and rely on this subscription to refresh
    // the figures.
    Slider->Changed.Subscribe(*this, [this](float /*value*/) { ValueChangeCheck(); });
}

// The item needs a working getPrice and setPrice, for an empty std::function throws when it is
// called.
void EditPriceScreen::Init(PricedItem item) {
    edited = std::move(item);
    ProductName->SetText(edited.name);
    ProductImage->product = edited.pictured;
    Cost->SetText(PlainDollarsText(edited.unitPrice));
    // Hides the parent, so that the caption and its sand-coloured panel go along with the amount.
    Cost->GetWidget().ParentWidget()->SetHidden(!edited.hasCost);
    const std::string market = Localization::Get().ToUpper(LocalizationManager::GetLocalizedString("UI_MARKET_PRICE"));
    MarketPrice->SetText(fmt::format("{} {}", market, PlainDollarsText(edited.marketPrice)));
    scaled = MarketPrice->Object().Get<ScaledObject>();
    scaled->SetScaling(true);

    // The limits come before the zones and the slider, which both read them. Say an item with a
    // minimum of 12 is followed by one that has a maximum of 7 and no minimum: the 12 is kept at
    // first, found to lie above 7, and replaced by 0.01.
    maxValue = edited.maxValue;
    maxPremiumValue = edited.maxPremiumValue.value_or(maxPremiumValue);
    minValue = edited.minValue.value_or(minValue);
    // What a dearer item left behind.
    if (minValue > maxValue) minValue = std::min(kLowestPrice, maxValue);

    UpdateZones();
    UpdateSlider(edited.getPrice());
    // Called outright as well, because the item is new even where the slider's value is not, and
    // the slider has no subscriber before the first frame.
    ValueChangeCheck();
}

void EditPriceScreen::Hide() {
    // Hide may come before any Init, when there is no scaled object yet.
    if (scaled) scaled->SetScaling(false);
    BaseUIScreen::Hide();
}

void EditPriceScreen::UpdateSlider(float val) {
    // The range goes first, so that the value is set against this item's limits and not those of
    // the item before.
    Slider->SetRange(minValue, maxValue);
    Slider->SetValue(val);
}

void EditPriceScreen::OnIncreaseClick() {
    // Steps start from the rounded price, not from the knob: at 1.504 the screen shows 1.50, and
    // one press gives 1.51.
    UpdateSlider(GetInputPrice() + kPriceStep);
}

void EditPriceScreen::OnDecreaseClick() {
    UpdateSlider(GetInputPrice() - kPriceStep);
}

float EditPriceScreen::GetInputPrice() const {
    return RoundedToCents(Slider->Value());
}

void EditPriceScreen::ValueChangeCheck() {
    UpdatePrice();
    // Without a cost, the whole price counts as profit.
    UpdateProfit(edited.hasCost ? edited.unitPrice : 0);
}

void EditPriceScreen::UpdatePrice() {
    const float price = GetInputPrice();
    Price->SetText(DollarsAndCentsText(price));
    // The item's present price is passed too, so that keeping it costs nothing even above the
    // market price. The result stays in premiumValue, which ConfirmPrice charges.
    premiumValue = PremiumCharge(price, edited.getPrice(), {edited.marketPrice, maxValue, maxPremiumValue});
    PremiumPrice->SetText(PremiumPriceText(premiumValue));
    PremiumPrice->GetWidget().SetHidden(premiumValue == 0);

    const int gems = DataSaver::Instance().GetPremium();
    if (premiumValue == 0) {
        chargeNote->Tint(Theme::kSoftInk).SetKey("PRICE_NOTE_FREE");
    } else {
        // Red when the player has fewer gems than the price costs, blue when they suffice.
        chargeNote->Tint(gems < premiumValue ? Theme::kRed : Theme::kBlue)
            .SetKey("PRICE_NOTE_PREMIUM", premiumValue, gems);
    }
}

void EditPriceScreen::UpdateProfit(float productPrice) {
    Profit->SetText(DollarsAndCentsText(GetInputPrice() - productPrice));
}

void EditPriceScreen::UpdateZones() {
    // At least a cent, or equal limits would divide by zero. With limits of 2 and 6 and a market
    // price of 3, the free zone gets a share of 0.25 and the premium zone 0.75.
    const float range = std::max(maxValue - minValue, kPriceStep);
    const float freeShare = std::clamp((edited.marketPrice - minValue) / range, kLeastZoneShare, 1 - kLeastZoneShare);
    freeZone->FillWidth(freeShare);
    premiumZone->FillWidth(1 - freeShare);
}

void EditPriceScreen::ConfirmPrice() {
    GameManager& game = GameManager::Instance();
    // Too few gems leave the screen open and the price untouched, so the player can choose again.
    if (premiumValue != 0 && !game.HasEnoughPremium(premiumValue)) {
        game.ShowErrorMessage("You don't have enough <sprite index=1>\nBuy some or change the price.", /*left=*/false,
                              kNoPremiumMessageTime);
        return SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
    }

    const float price = GetInputPrice();
    // The price and its charge are changed within one save. Since setPrice may ignore the price,
    // it is read back and compared in whole cents, and gems are taken only if it was really
    // stored.
    DataSaver::Instance().SaveTogether([&] {
        edited.setPrice(price);
        const bool stored = RoundedToCents(edited.getPrice()) == price;
        if (stored && premiumValue > 0) game.DecreasePremium(premiumValue);
    });
    scaled->SetScaling(false);
    game.ShowInGame();
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
}

EditPriceScreen& BuildEditPriceScreen(UiParent layer) {
    View& view = AddModal(layer, "price_screen");
    auto& screen = view.Object().Add<EditPriceScreen>();
    // Clear of the hint line, which also says when the gems do not suffice.
    view.body->Padding(Theme::kSafeMargin, Theme::kSafeMargin, Theme::kSafeMargin, hud_layout::kHintMaxHeight);
    Panel& card = AddCard(*view.body).Width(kPriceCardWidth).Padding(kPriceCardPadding).Gap(kPriceCardGap);
    AddPriceHeader(screen, card);
    AddPriceFigures(screen, card);
    AddPriceSlider(screen, card);

    Widget& footer = AddRow(card).Height(Theme::kMinButtonSize);
    screen.chargeNote = AddBody(footer).FillWidth();
    Button& confirm = AddConfirmButton<AnimatedButton>(footer, "price_confirm", "PRICE_CONFIRM");
    confirm.MinSize(kPriceConfirmWidth, Theme::kMinButtonSize).OnClick(screen, &EditPriceScreen::ConfirmPrice);
    // The charge is written on the confirm button itself, and UpdatePrice hides it while the price
    // is free.
    screen.PremiumPrice = AddLabel(confirm, {}, Theme::kButtonTextSize, kWhite).OneLine();
    return screen;
}

}  // namespace tallowin
