// The week day and the hour on the HUD. It follows the day clock by itself.
#pragma once

#include "engine/ui/builders.h"
#include "game/core/game_time_manager.h"

namespace tallowin {

class CalendarView : public Component {
public:
    Ref<Label> dayLabel;
    Ref<Label> hourLabel;
    // The sun or the moon.
    Ref<Label> skyPicture;

    void OnFirstFrame() override { StartRoutine(FollowClock()); }
    void FrameTick() override;

private:
    Routine FollowClock();
    void OnDayStateChange(DayStateType state);
    void ShowDay();
    void ShowHour();

    float prevTime = -1;
    DayType dayType = DayType::Monday;
};

CalendarView& BuildCalendarView(UiParent parent);

}  // namespace tallowin
