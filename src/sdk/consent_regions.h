// Where privacy law asks for consent. Countries are codes of two capital letters, compared exactly.
#pragma once

#include <string>
#include <string_view>

namespace tallowin {

// "DE" for "de" or "DE"; empty for anything that is not two letters.
std::string ToCountryCode(std::string_view text);

bool IsInEuropeanUnion(std::string_view country);
// In the European Economic Area, the United Kingdom and Switzerland, and wherever the country is unknown.
bool IsBannerRequiredIn(std::string_view country);

}  // namespace tallowin
