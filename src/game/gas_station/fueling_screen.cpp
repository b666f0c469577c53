/*
 * Runs the counter the player watches while filling a tank by hand. Pointer events on the hold
 * button switch one flag; while it is on, each frame tells the minigame how long the hold has
 * lasted and then redraws price and amount from it. The minigame owns the numbers, so it needs its
 * target and fuel before Show runs. The builder at the end fills the widget references that the
 * other methods use without a null check.
 */
#include "game/gas_station/fueling_screen.h"

#include <fmt/format.h>

#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "game/gas_station/fuel_type.h"
#include "game/gas_station/fueling_minigame.h"
#include "game/hud/hud_parts.h"

namespace tallowin {
namespace {

constexpr float kCardWidth = 560;
constexpr float kCounterSize = 64;
constexpr float kButtonWidth = 240;

std::string Hundredths(float value) {
    return fmt::format("{:.2f}", value);
}

}  // namespace

void HoldButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    Pressed.Raise();
}

void HoldButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    Released.Raise();
}

void FuelingScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    instance = this;
}

// Puts back what the last fill left behind: the warning line and its colour, the two once-only
// flags, the hold and the button that HideRefuelButton may have switched off.
void FuelingScreen::Show() {
    BaseUIScreen::Show();
    RenderLabels();
    const auto& minigame = FuelingMinigameManager::Instance();
    infoLabel->SetKey("UI_FILL_UP_INFO", Hundredths(minigame.TargetFuelPrice()));
    infoLabel->Tint(goodInfoColor);
    warningShown = false;
    bumpedWhileTargetAmount = false;
    isHolding = false;
    refuelButton->Object().SetActive(true);
    // With no current fuel the name and unit labels keep their last text.
    if (const FuelType* fuel = minigame.CurrentFuelType()) {
        fuelTypeNameLabel->SetText(fuel->LocalizedName());
        unitLabel->SetText(fuel->LocalizedUnit());
    }
    auto& exceeded = FuelingMinigameManager::Instance().OnExcededMaxAmount;
    // Show can run many times on one screen, so the old subscription goes first and the handler is
    // never registered twice.
    exceeded.Unsubscribe(*this);
    exceeded.Subscribe(*this, &FuelingScreen::HideRefuelButton);
}

void FuelingScreen::RenderLabels() {
    const auto& minigame = FuelingMinigameManager::Instance();
    priceLabel->SetText(Hundredths(minigame.GetFueledAmountPrice()));
    amountLabel->SetText(Hundredths(minigame.FueledAmount()));
}

void FuelingScreen::HideRefuelButton() {
    refuelButton->Object().SetActive(false);
    // The flag must fall with the button: while it stays set, FrameTick goes on pouring, even with
    // nothing left to release.
    isHolding = false;
}

void FuelingScreen::RefuelButtonClick() {
    isHolding = true;
    // Each press restarts the clock, so letting go and pressing again starts at the slow quarter
    // speed: 0.5 s into a hold the multiplier is 0.25, whatever was poured before.
    startHoldTime = Time::Now();
}

void FuelingScreen::RefuelButtonUp() {
    isHolding = false;
}

void FuelingScreen::RefuelButtonHolding() {
    auto& minigame = FuelingMinigameManager::Instance();
    minigame.HandleHoldFuel(FuelingHoldMultiplier(static_cast<float>(Time::Now() - startHoldTime)));
    RenderLabels();
    const float price = minigame.GetFueledAmountPrice();
    const float target = minigame.TargetFuelPrice();
    // For a wish of $50 the line changes once the price is above 50.99, and stays changed until
    // the next Show.
    if (!warningShown && price > target + kWarningMargin) {
        warningShown = true;
        infoLabel->SetKey("UI_STOP_FILL_UP_INFO", Hundredths(target));
        infoLabel->Tint(badInfoColor);
    }
    // The bump plays once, in the first dollar from the wish up: for $50, from 50.00 to just under
    // 51.00.
    if (!bumpedWhileTargetAmount && price >= target && price < target + 1) {
        bumpedWhileTargetAmount = true;
        Tween::PunchScale(priceLabel->Object(), Vec3(kBumpScale), kBumpTime, /*vibrato=*/2, /*elasticity=*/1);
    }
}

void FuelingScreen::FinishButtonClick() {
    // Dropped before finishing, so that no later frame pours into a fill that has ended.
    isHolding = false;
    FuelingMinigameManager::Instance().FinishFueling();
}

void FuelingScreen::FrameTick() {
    if (isHolding) RefuelButtonHolding();
}

FuelingScreen& BuildFuelingScreen(UiParent layer) {
    View& view = AddView(layer, "fueling_screen", Transition::Pop);
    auto& screen = view.Object().Add<FuelingScreen>();
    // Show tints the info line with these, so they are set before the screen is first shown.
    screen.goodInfoColor = Theme::kGreen;
    screen.badInfoColor = Theme::kRed;

    view.body = AddSafeArea(view).Padding(Theme::kSafeMargin).Align(kBottomRight);
    Panel& card = AddCard(*view.body).Width(kCardWidth);
    screen.fuelTypeNameLabel = AddHeading(card);
    Widget& counters = AddRow(card).Stretch();
    Panel& priceTile = AddTile(counters).FillWidth();
    AddCaption(priceTile, "UI_FUELING_PRICE");
    screen.priceLabel = AddLabel(priceTile, {}, kCounterSize, Theme::kInk).OneLine();
    Panel& amountTile = AddTile(counters).FillWidth();
    screen.unitLabel = AddCaption(amountTile);
    screen.amountLabel = AddLabel(amountTile, {}, kCounterSize, Theme::kInk).OneLine();
    screen.infoLabel = AddBody(card).AlignText(TextAlign::Centre);

    Widget& buttons = AddRow(card).Stretch();
    auto& hold = AddConfirmButton<HoldButton>(buttons, "refuel", "UI_FUELING_HOLD");
    hold.Width(kButtonWidth);
    hold.Pressed.Subscribe(screen, &FuelingScreen::RefuelButtonClick);
    hold.Released.Subscribe(screen, &FuelingScreen::RefuelButtonUp);
    screen.refuelButton = hold;
    AddNeutralButton<Button>(buttons, "finish", "UI_FUELING_FINISH").Width(kButtonWidth).OnClick(screen, [&screen] {
        screen.FinishButtonClick();
    });
    return screen;
}

}  // namespace tallowin
