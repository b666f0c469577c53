// What a type needs in order to be kept in a RecordDatabase: a name, and one list of its stored members that serves
// for both writing and reading.
//
//     struct Crate {
//         static constexpr std::string_view kRecordName = "Crate";
//         int kind = 0;
//         float weight = 1;
//
//         void Members(auto& member) {
//             member("kind", kind, Essential{0, 9});
//             member("weight", weight, Limits{0, 500});
//         }
//     };
//
// A member is a bool, a number, an enumeration, a string, a WallTime, a Vec3, another type with Members, or a vector or
// string-keyed map of these. One that is missing or of the wrong type keeps its default, unless it is essential.
#pragma once

#include <chrono>
#include <limits>

#include "platform/clock.h"

namespace tallowin {

// A number that is read outside its limits is moved to the nearer one. They apply to each number of a Vec3 or a list.
struct Limits {
    double lowest = std::numeric_limits<double>::lowest();
    double highest = std::numeric_limits<double>::max();
};

// For a number that says what the record is, where no guess will do: missing or outside these limits, it makes the
// whole record unreadable.
struct Essential {
    double lowest;
    double highest;
};

// Dates are read within these two, so that the time between any two of them can be worked out without overflow.
inline constexpr WallTime kMinimumDate{};
inline constexpr WallTime kMaximumDate = std::chrono::sys_days{std::chrono::year{2200} / 1 / 1};

}  // namespace tallowin
