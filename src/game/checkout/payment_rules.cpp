/*
 * Stateless sums in dollars, held as floats; amounts are therefore compared with a tolerance or
 * rounded to cents.
 */
#include "game/checkout/payment_rules.h"

#include <charconv>
#include <cmath>

namespace tallowin {
namespace {

constexpr float kAmountTolerance = 0.001f;
// What a sale at a loss must leave the player.
constexpr float kLeastDollarsAfterLoss = 10;

}  // namespace

bool IsSameAmount(float a, float b) {
    return std::abs(a - b) < kAmountTolerance;
}

float RoundToCents(float dollars) {
    return std::round(dollars * 100) / 100;
}

float CashForAmount(float amountDue, float denomination, int spareUnits) {
    // Also keeps the division below from dividing by zero.
    if (denomination == 0) return amountDue;
    // With 23.40 due, tens and no spare units, this is 10 * (1 + 2) = 30. An exact 20 also gives
    // 30, so some change is always owed.
    return denomination * (static_cast<float>(spareUnits + 1) + std::floor(amountDue / denomination));
}

float IncomeOfCashSale(float amountDue, float requiredChange, float givenChange) {
    return RoundToCents(amountDue + requiredChange - givenChange);
}

ChangeResult JudgeChange(float amountDue, float requiredChange, float givenChange, float playerDollars) {
    // The tolerance keeps float error in a sum of coins from counting as too little.
    if (givenChange < requiredChange && !IsSameAmount(givenChange, requiredChange)) return ChangeResult::TooLittle;
    const float income = IncomeOfCashSale(amountDue, requiredChange, givenChange);
    // With 5 due, 2 owed back and 10 given, income is -3: a player with 12 dollars would keep 9
    // and is refused, one with 13 keeps 10 and passes.
    if (income < 0 && income + playerDollars < kLeastDollarsAfterLoss) return ChangeResult::TooMuch;
    return ChangeResult::Accepted;
}

std::optional<float> ParseAmount(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // Empty text fails with an error, while "1.2.3" parses as far as the second dot and fails on
    // the leftover.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace tallowin
