/*
 * Builds the plate with the level badge and the experience bar, and updates both through
 * UpdateValue. The view remembers the last level, both to notice a rise and to write the number
 * again when the locale changes.
 */
#include "game/hud/store_level_view.h"

#include <fmt/format.h>

#include "engine/text/localization.h"
#include "game/hud/hud_layout.h"
#include "game/hud/hud_parts.h"

namespace tallowin {
namespace {

constexpr float kStorePlateWidth = 176;
constexpr float kBadgeSize = 52;
constexpr float kBadgePadding = 5;
constexpr float kBadgeSheen = 0.2f;
constexpr float kBarHeight = 14;
constexpr float kBarGap = 4;
constexpr float kLevelUpPunch = 0.25f;
constexpr float kLevelUpTime = 0.6f;

}  // namespace

void StoreLevelView::UpdateValue(int level, float fraction) {
    // Compared before lastLevel is overwritten. Going from 1 to 2 punches the plate, while the
    // same or a lower level does not.
    if (level > lastLevel) PunchPanel(Object(), kLevelUpPunch, kLevelUpTime);
    lastLevel = level;
    ShowLevel();
    progress->UpdateValue(fraction);
}

void StoreLevelView::OnFirstFrame() {
    // The remembered level is enough to redraw the label, so no new UpdateValue is needed.
    Localization::Get().LocaleChanged.Subscribe(*this, &StoreLevelView::ShowLevel);
}

void StoreLevelView::ShowLevel() {
    label->SetText(fmt::to_string(lastLevel));
}

StoreLevelView& BuildStoreLevelView(UiParent parent) {
    Panel& plate = AddHudPlate(parent, "store_level").Size(kStorePlateWidth, hud_layout::kStatusHeight);
    auto& view = plate.Object().Add<StoreLevelView>();

    Panel& badge = AddPanel(plate, "badge", Theme::kGreen, Theme::kRound).Size(kBadgeSize).Padding(kBadgePadding);
    badge.sheen = kBadgeSheen;
    view.label = AddLabel(badge, {}, Theme::kButtonTextSize, kWhite).OneLine();

    Widget& column = AddColumn(plate).Gap(kBarGap).FillWidth();
    AddCaption(column, "UI_LEVEL").OneLine();
    view.progress = ProgressBar::On(AddProgressBar(column, "experience", Theme::kGreen, kBarHeight));
    // Has to come after `label` and `progress` are set, as it uses both. Level 1 equals the
    // initial lastLevel, so building causes no punch.
    view.UpdateValue(1, 0);
    return view;
}

}  // namespace tallowin
