// The arithmetic of paying: what a shopper hands over, whether the change will do, and what the terminal reads.
#pragma once

#include <optional>
#include <string_view>

namespace tallowin {

enum class ChangeResult { Accepted, TooLittle, TooMuch };

// To within a tenth of a cent.
bool IsSameAmount(float a, float b);
// Keeps a running sum from drifting away from the figure that the till shows.
float RoundToCents(float dollars);

// What a shopper who pays in `denomination` hands over: the next whole number of them above the amount due, and
// `spareUnits` more. A denomination of 0 is the exact amount.
float CashForAmount(float amountDue, float denomination, int spareUnits);

// The amount due, less any change given beyond what was owed.
float IncomeOfCashSale(float amountDue, float requiredChange, float givenChange);
// Generosity is accepted for as long as the player can afford it.
ChangeResult JudgeChange(float amountDue, float requiredChange, float givenChange, float playerDollars);

// None unless the whole text is one number.
std::optional<float> ParseAmount(std::string_view text);

}  // namespace tallowin
