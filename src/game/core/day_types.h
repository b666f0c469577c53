// The days of the week, and the two halves of each.
#pragma once

namespace tallowin {

enum class DayType { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };
enum class DayStateType { Day, Night };

constexpr DayType DayTypeOf(unsigned dayNumber) {
    constexpr unsigned kDaysPerWeek = 7;
    return static_cast<DayType>(dayNumber % kDaysPerWeek);
}

constexpr const char* NameOf(DayStateType state) {
    return state == DayStateType::Day ? "Day" : "Night";
}

}  // namespace tallowin
