/*
 * Assembles the curtain's view: the landscape goes in first, so that the two titles in the safe
 * area lie over it, and the screen component joins the view's own object, which the caller gets
 * back.
 */
#include "game/hud/day_end_screen.h"

#include "game/hud/landscape.h"

namespace tallowin {
namespace {

constexpr float kDropTime = 0.2f;
constexpr float kLiftTime = 2.2f;
constexpr float kTitleSize = 64;
const Vec2 kTextOffset{0, 50};

}  // namespace

DayEndScreen& BuildDayEndScreen(UiParent layer) {
    View& view = AddView(layer, "day_end_screen");
    view.showTime = kDropTime;
    view.hideTime = kLiftTime;
    AddLandscape(view, LandscapeHour::Night);

    Widget& texts = AddColumn(AddSafeArea(view)).Gap(0).Anchor(kCentre, kTextOffset);
    AddTitle(texts, "UI_DAY_END_TITLE").FontSize(kTitleSize).Tint(Theme::kCream);
    AddTitle(texts, "UI_DAY_END_TEXT").FontSize(Theme::kHeadingSize).Tint(Theme::kCream);
    return view.Object().Add<DayEndScreen>();
}

}  // namespace tallowin
