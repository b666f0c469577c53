/*
 * Normalises country codes and looks them up in fixed lists. The lookups compare exactly, so text
 * from outside has to pass through ToCountryCode first.
 */
#include "sdk/consent_regions.h"

#include <algorithm>
#include <span>

namespace tallowin {
namespace {

constexpr std::string_view kEuropeanUnion[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI",
                                               "FR", "GR", "ES", "NL", "IE", "LT", "LU", "MT", "DE",
                                               "PL", "PT", "RO", "SE", "SK", "SI", "HU", "IT", "LV"};
// Parts of the Union that have codes of their own.
constexpr std::string_view kOutlyingRegions[] = {"AX", "GF", "GP", "MF", "MQ", "RE", "YT"};
// "UK" is no official code, but it is what people write.
constexpr std::string_view kOtherBannerCountries[] = {"IS", "LI", "NO", "GB", "UK", "CH"};

bool IsAmong(std::span<const std::string_view> countries, std::string_view country) {
    return std::ranges::find(countries, country) != countries.end();
}

}  // namespace

std::string ToCountryCode(std::string_view text) {
    if (text.size() != 2) return {};
    std::string code(text);
    for (char& letter : code) {
        // For 'd' the offset from 'a' is 3, which gives 'D'. Only plain Latin letters pass the
        // next check, so "D1" ends as an empty code.
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
        if (letter < 'A' || letter > 'Z') return {};
    }
    return code;
}

// Leaves out the regions with codes of their own: "RE" is false here but true in
// IsBannerRequiredIn.
bool IsInEuropeanUnion(std::string_view country) {
    return IsAmong(kEuropeanUnion, country);
}

bool IsBannerRequiredIn(std::string_view country) {
    // An empty code counts as unknown and asks for the banner, so text that ToCountryCode rejects
    // leads to asking, not to silence.
    return country.empty() || IsInEuropeanUnion(country) || IsAmong(kOutlyingRegions, country) ||
           IsAmong(kOtherBannerCountries, country);
}

}  // namespace tallowin
