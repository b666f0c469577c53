// The two kinds of value that the save keeps as text: prices and the exit time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace tallowin {

// The shortest text that reads back exactly, with a decimal point.
std::string PriceToText(float price);
// Also takes a decimal comma. 0 for a text that is no price.
float PriceFromText(std::string_view text);

// A signed 64-bit number: ticks of 100 ns in UTC since 1 January of year 1, with the top bit set to mark a local time.
std::string DateToText(WallTime date);
std::optional<WallTime> DateFromText(std::string_view text);

}  // namespace tallowin
