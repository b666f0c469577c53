/*
 * Builds the column of currency readouts and keeps it current. The totals and the flash are pushed
 * in by callers through the Update and Show methods. The bonus line is switched by two
 * PlayerManager events instead and, while it is on, asks for its countdown every frame. The flash
 * is hidden by its alpha, the bonus line by switching its object off.
 */
#include "game/hud/currency_counters.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/time.h"
#include "game/core/currency_sprites.h"
#include "game/core/utils.h"
#include "game/hud/hud_layout.h"
#include "game/hud/hud_parts.h"
#include "game/player/player_manager.h"
#include "game/save/player_records.h"

namespace tallowin {
namespace {

constexpr float kFlashHoldTime = 1;
constexpr float kFlashFadeTime = 0.3f;
constexpr Color kGainColor = Color::Hex(0x9BF08A);
constexpr Color kLossColor = Color::Hex(0xFF9C85);

constexpr float kDollarsWidth = 216;
constexpr float kPremiumWidth = 136;
constexpr float kCounterHeight = 56;
constexpr float kLowerLineHeight = 40;
constexpr float kFlashWidth = 180;
const Vec2 kBonusSize{172, 36};
constexpr float kLineGap = 4;

Label& AddCounter(UiParent row, std::string name, int sprite, float width) {
    Panel& pill =
        AddPill(row, std::move(name)).Size(width, kCounterHeight).Padding(hud_layout::kGap, 0, Theme::kGap, 0);
    AddEmoji(pill, fmt::format("<sprite={}>", sprite), Theme::kHeadingSize);
    // Fills what the sprite leaves of the fixed width, so the digits stay against the right edge
    // as the amount grows.
    return AddLabel(pill, {}, Theme::kButtonTextSize, Theme::kInk).OneLine().AlignText(TextAlign::Right).FillWidth();
}

// The label shares its object with its plate, so that one switch shows both.
Label& AddBonusLine(UiParent parent) {
    SceneObject& plate = AddPanel(parent, "income_bonus", Theme::kGreen, Theme::kRound).Object();
    plate.SetActive(false);
    const TextStyle style{.size = Theme::kSmallSize,
                          .wrap = false,
                          .align = TextAlign::Centre,
                          .margins = {.left = hud_layout::kGap, .right = hud_layout::kGap}};
    return plate.Add<Label>(style).Size(kBonusSize.x, kBonusSize.y);
}

}  // namespace

std::string DollarsChangeText(float change) {
    std::string text = fmt::format("{:+.2f}", change);
    // Trailing zeros go first, then a bare point: 12.5 gives "+12.50" and then "+12.5", while 100
    // gives "+100.00", "+100." and "+100". The point stops the search, so zeros before it survive.
    // A change too small for two decimals, such as 0.001, ends as "+0".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string IncomeBonusText(const IncomeBonusDatabox& bonus, WallTime now) {
    // An end date already past is raised to now and gives zero, not a negative time. Part seconds
    // are dropped, so 599.9 s left counts as 599.
    const auto left = std::chrono::floor<std::chrono::seconds>(std::max(bonus.BonusEndDate, now) - now);
    return fmt::format("+{}% | {}", static_cast<int>(bonus.BonusPercentage),
                       Utils::GetTimeStringFromSeconds(static_cast<int>(left.count()), "mm\\:ss"));
}

void CurrencyCounters::UpdateDollars(float value) {
    Dollars->SetText(fmt::format("{:.2f}", value));
}

void CurrencyCounters::UpdatePremium(int value) {
    PremiumCurrency->SetText(fmt::to_string(value));
}

void CurrencyCounters::ShowDollarsChange(float change) {
    // Leaves a flash that is still showing as it is.
    if (change == 0) return;
    AddDollarsValue->SetText(DollarsChangeText(change));
    AddDollarsValue->SetColor(change > 0 ? kGainColor : kLossColor);

    Widget& flash = AddDollarsValue->GetWidget();
    flash.alpha = 1;
    // An earlier fade may still be waiting out its delay. After a second change 0.8 s later, it
    // would start to dim the new flash after only 0.2 s.
    hideTweener.Kill();
    hideTweener = Tween::Value(flash, 1, 0, kFlashFadeTime, [&flash](float alpha) { flash.alpha = alpha; });
    hideTweener.SetDelay(kFlashHoldTime);
}

void CurrencyCounters::OnFirstFrame() {
    PlayerManager::IncomeBonusEnabled.Subscribe(*this, [this] { ExtraDollarsIncome->Object().SetActive(true); });
    PlayerManager::IncomeBonusDisabled.Subscribe(*this, [this] { ExtraDollarsIncome->Object().SetActive(false); });
    AddDollarsValue->GetWidget().alpha = 0;
}

void CurrencyCounters::FrameTick() {
    if (!ExtraDollarsIncome->Object().IsActiveSelf()) return;
    ExtraDollarsIncome->SetText(IncomeBonusText(PlayerManager::Instance().GetIncomeBonusData(), Time::WallNow()));
}

CurrencyCounters& BuildCurrencyCounters(UiParent safeArea) {
    // Leaves the corner itself to the settings button, by moving left by its width and a gap.
    const Vec2 besideSettings{-Theme::kMinButtonSize - hud_layout::kGap, 0};
    Widget& column = AddColumn(safeArea, "currency_counters").Gap(kLineGap).Anchor(kTopRight, besideSettings);
    auto& counters = column.Object().Add<CurrencyCounters>();

    Widget& pills = AddRow(column).Gap(hud_layout::kGap);
    counters.Dollars = AddCounter(pills, "dollars", kCoinSprite, kDollarsWidth);
    counters.PremiumCurrency = AddCounter(pills, "premium", kGemSprite, kPremiumWidth);
    counters.UpdateDollars(0);
    counters.UpdatePremium(0);

    // The flash and the bonus line hang from opposite ends of one row of fixed height, so neither
    // moves the other when it appears.
    Widget& lines = AddWidget(column, "lines").Height(kLowerLineHeight);
    Label& flash = AddHeading(lines).OneLine().Outlined().AlignText(TextAlign::Right);
    counters.AddDollarsValue = flash.Width(kFlashWidth).Anchor(kCentreLeft);
    counters.ExtraDollarsIncome = AddBonusLine(lines).Anchor(kCentreRight);
    return counters;
}

}  // namespace tallowin
