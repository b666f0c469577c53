/*
 * Converts prices and dates to text and back. Both readers demand that the whole text parses, so
 * trailing characters spoil it. An unusable price becomes 0, while an unusable date gives nothing,
 * which lets the caller tell it from a real one.
 */
#include "game/save/stored_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "game/save/save_limits.h"

namespace tallowin {
namespace {

namespace chrono = std::chrono;

using Ticks = chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr Ticks kFirstTick = chrono::sys_days{chrono::year{1} / 1 / 1}.time_since_epoch();
constexpr Ticks kEndOfTicks = chrono::sys_days{chrono::year{10'000} / 1 / 1}.time_since_epoch();
constexpr std::int64_t kLocalTimeFlag = std::numeric_limits<std::int64_t>::min();
// Keeps the low 62 bits, so the flag in the top bit drops out when a date is read.
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace

std::string PriceToText(float price) {
    return fmt::to_string(price);
}

float PriceFromText(std::string_view text) {
    std::string number(text);
    // from_chars takes no leading plus. The plus of an exponent goes too, but 1e09 reads the same
    // as 1e+09.
    std::erase_if(number, [](char letter) { return letter == ' ' || letter == '+'; });
    // Beside a point, commas group the thousands.
    if (number.find('.') != std::string::npos) std::erase(number, ',');
    // A comma still here is a decimal one: 12,5 becomes 12.5, while 1,234.5 has already become
    // 1234.5.
    std::ranges::replace(number, ',', '.');

    const float price = ParseWhole<float>(number).value_or(0);
    // NaN fails both comparisons and so ends as 0, as infinity does.
    return price >= 0 && price <= save_limits::kDollars.highest ? price : 0;
}

std::string DateToText(WallTime date) {
    const Ticks ticks = chrono::floor<Ticks>(date.time_since_epoch()) - kFirstTick;
    return fmt::to_string(ticks.count() | kLocalTimeFlag);
}

std::optional<WallTime> DateFromText(std::string_view text) {
    const std::optional<std::int64_t> encoded = ParseWhole<std::int64_t>(text);
    if (!encoded) return std::nullopt;
    const Ticks sinceEpoch = kFirstTick + Ticks(*encoded & kTicksMask);
    if (sinceEpoch >= kEndOfTicks) return std::nullopt;
    const Ticks earliest = chrono::floor<Ticks>(kMinimumDate.time_since_epoch());
    const Ticks latest = chrono::floor<Ticks>(kMaximumDate.time_since_epoch());
    // Clamped while still in ticks, so only a date within the permitted range is converted.
    return WallTime(chrono::duration_cast<WallTime::duration>(std::clamp(sinceEpoch, earliest, latest)));
}

}  // namespace tallowin
