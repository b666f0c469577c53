// What a saved number may be. The limits lie far beyond anything that play reaches: they only keep a damaged save from
// overflowing a sum or spawning without end. Whether an id names anything is for the owner of the list to check.
#pragma once

#include "engine/records/record.h"

namespace tallowin::save_limits {

// The sum of two still fits an int.
inline constexpr int kLargestCount = 1'000'000'000;
// The most that the scene is ever asked to hold of one thing: units on a shelf or in a box, boxes in an order, items
// of a saved list.
inline constexpr int kMostPieces = 1000;

inline constexpr Essential kId{0, kLargestCount};
inline constexpr Essential kProductType{0, 1};

inline constexpr Limits kCount{0, kLargestCount};
inline constexpr Limits kPieces{0, kMostPieces};
// A level, a step, or a place in one of the game's own short lists.
inline constexpr Limits kRank{0, 10'000};
inline constexpr Limits kDollars{0, 1e9};
// Seconds left on a timer.
inline constexpr Limits kTimer{0, 1e6};
inline constexpr Limits kPosition{-200, 200};
inline constexpr Limits kRotation{-360, 360};

}  // namespace tallowin::save_limits
