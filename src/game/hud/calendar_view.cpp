/*
 * Keeps the HUD's day, hour and sky picture in step with GameTimeManager. The sky picture changes
 * by event, while FrameTick polls the time and the week day and rewrites a label only when its
 * value has moved. The day's name also depends on the language, so FollowClock first draws it once
 * the texts are ready, and again on each change of locale.
 */
#include "game/hud/calendar_view.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/text/localization.h"
#include "game/core/localization_manager.h"
#include "game/core/utils.h"
#include "game/hud/hud_layout.h"
#include "game/hud/hud_parts.h"

namespace tallowin {
namespace {

// In seconds of the day.
constexpr float kHourRefreshStep = 1;

constexpr float kPlateWidth = 228;
constexpr float kSkySize = 34;
constexpr float kLineHeight = 30;

const char* SkyPicture(DayStateType state) {
    return state == DayStateType::Day ? "☀️" : "🌙";
}

}  // namespace

Routine CalendarView::FollowClock() {
    const GameTimeManager& clock = GameTimeManager::Instance();
    // Copied before the wait below, so that FrameTick does not take the difference from the
    // default Monday for a new day.
    dayType = clock.CurrentDayType;
    skyPicture->SetText(SkyPicture(clock.CurrentDayState));
    GameTimeManager::e_OnDayStateChanged.Subscribe(*this, &CalendarView::OnDayStateChange);

    co_await Until([] { return Localization::Get().IsReady(); });
    Localization::Get().LocaleChanged.Subscribe(*this, &CalendarView::ShowDay);
    ShowDay();
}

void CalendarView::FrameTick() {
    const GameTimeManager& clock = GameTimeManager::Instance();
    // prevTime starts at -1, so even a time of 0 differs by a full second and the hour is drawn at
    // once. The absolute difference also catches a clock set back, as from 70000 to 30000.
    if (std::abs(clock.CurrentTime - prevTime) >= kHourRefreshStep) ShowHour();
    if (clock.CurrentDayType != dayType) {
        dayType = clock.CurrentDayType;
        ShowDay();
    }
}

void CalendarView::OnDayStateChange(DayStateType state) {
    skyPicture->SetText(SkyPicture(state));
    ShowHour();
}

void CalendarView::ShowDay() {
    // The keys count from one: a day with the value 0 reads DAY_1, and one with the value 6 reads
    // DAY_7.
    const std::string key = fmt::format("DAY_{}", static_cast<int>(dayType) + 1);
    dayLabel->SetText(Localization::Get().ToUpper(LocalizationManager::GetLocalizedString(key)));
}

void CalendarView::ShowHour() {
    prevTime = GameTimeManager::Instance().CurrentTime;
    hourLabel->SetText(Utils::GetHourTime(prevTime));
}

CalendarView& BuildCalendarView(UiParent parent) {
    Panel& plate = AddHudPlate(parent, "calendar").Size(kPlateWidth, hud_layout::kStatusHeight);
    plate.Padding(hud_layout::kGap, 0);
    auto& view = plate.Object().Add<CalendarView>();
    view.skyPicture = AddEmoji(plate, {}, kSkySize);

    Widget& column = AddColumn(plate).Gap(0).FillWidth();
    view.dayLabel = AddCaption(column).OneLine().AlignText(TextAlign::Left).Height(kLineHeight);
    view.hourLabel = AddLabel(column, {}, Theme::kSmallSize, Theme::kInk).OneLine().Height(kLineHeight);
    return view;
}

}  // namespace tallowin
