// The game's clock. It runs by day, stops at nightfall, and waits there until the player ends the day.
#pragma once

#include "engine/scene/event.h"
#include "game/core/day_types.h"
#include "game/core/game_time_span.h"
#include "game/core/singleton.h"

namespace tallowin {

class GameTimeManager : public Singleton<GameTimeManager> {
public:
    static constexpr int DAY_CYCLE_IN_SECONDS = GameTimeSpan::kSecondsPerDay;
    // The same under its older name. NOLINTNEXTLINE(bugprone-reserved-identifier)
    static constexpr int _DAY_CYCLE_IN_SECONDS = DAY_CYCLE_IN_SECONDS;

    // Also raised once when the save has loaded.
    static inline Event<DayStateType> e_OnDayStateChanged;
    static inline Event<> DayEnd;
    static inline Event<> DayBegin;
    static inline Event<> DayInHalf;
    // With the share of the day that has passed: on every tick by day, and once when the save has loaded.
    Event<float> OnDayTimeChanged;

    // Seconds of the day.
    float CurrentTime = 18015;
    unsigned CurrentDayNumber = 0;
    DayType CurrentDayType = DayType::Monday;
    DayStateType CurrentDayState = DayStateType::Day;
    // Game seconds to a real one.
    float _timeMultiplier = 1;

    GameTimeSpan Now() const { return {static_cast<int>(CurrentDayNumber), CurrentTime}; }
    void SaveData(bool force);
    void HandleNextDay();
    void ChangeDayState(DayStateType newDayState, bool save);

    void OnCreated() override;
    void FrameTick() override;

private:
    void OnDataLoaded();
    void HandleTime();
    void HandleNight();
    void SetDayNumber(unsigned number);
    float DayFraction() const;

    float prevSaved = 0;
    bool timeloaded = false;
    bool invokedHalfOfDay = false;
};

}  // namespace tallowin
