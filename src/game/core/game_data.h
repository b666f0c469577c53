// The hours that a day of play spans, in seconds of the day.
#pragma once

#include <utility>

namespace tallowin {

struct GameDataSO {
    float _dayStartTime = 0;
    float _dayEndTime = 0;

    std::pair<float, float> GetDayTimesData() const { return {_dayStartTime, _dayEndTime}; }
};

}  // namespace tallowin
