// A moment or a duration on the game's own calendar: whole days and the seconds of the day after them.
#pragma once

#include <chrono>
#include <string>

#include "engine/records/record.h"

namespace tallowin {

struct GameTimeSpan {
    // Spans are added and compared as these.
    using Duration = std::chrono::duration<double>;

    static constexpr int kSecondsPerDay = 86400;
    // Beyond any game that is really played.
    static constexpr int kLastDay = 1'000'000;

    static const GameTimeSpan Zero;
    // The pattern of ToLocalizedString in the selected language.
    static std::string TimeString();

    constexpr GameTimeSpan() = default;
    constexpr GameTimeSpan(int day, float dayTime) : Day(day), DayTime(dayTime) {}
    explicit GameTimeSpan(Duration duration);

    Duration AsTimeSpan() const;
    // Days, hours and minutes.
    std::string ToLocalizedString() const;

    bool operator==(const GameTimeSpan&) const = default;

    void Members(auto& member) {
        member("Day", Day, Limits{0, kLastDay});
        member("DayTime", DayTime, Limits{0, kSecondsPerDay});
    }

    int Day = 0;
    float DayTime = 0;
};

inline constexpr GameTimeSpan GameTimeSpan::Zero{};

}  // namespace tallowin
