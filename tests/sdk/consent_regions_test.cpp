/*
 * Sets the locale through the environment for each case, then checks the country read from it and
 * whether that country requires the consent banner.
 */
#include "sdk/consent_regions.h"

#include <gtest/gtest.h>

#include "platform/system_language.h"
#include "support/scoped_variable.h"

namespace tallowin {
namespace {

TEST(ConsentRegions, TheLocaleDecidesWhetherTheBannerIsRequired) {
    struct Case {
        const char* locale;
        const char* country;
        bool banner;
    };
    // An unknown country requires the banner: "C", the numeric region in "es_419" and a bare "ja"
    // all give no code. Lower case and a hyphen are accepted, so "en-us" gives US.
    const Case cases[] = {
        {"de_DE.UTF-8", "DE", true},
        {"ca_ES@valencia", "ES", true},
        {"nb_NO", "NO", true},
        {"en_GB.UTF-8", "GB", true},
        {"fr_CH.UTF-8", "CH", true},
        {"fr_RE", "RE", true},
        {"pt_BR.UTF-8", "BR", false},
        {"en-us", "US", false},
        {"C.UTF-8", "", true},
        {"es_419", "", true},
        {"ja", "", true},
    };
    for (const Case& each : cases) {
        const ScopedVariable locale("LC_ALL", each.locale);
        const std::string country = ToCountryCode(SystemCountry());
        EXPECT_EQ(country, each.country) << each.locale;
        EXPECT_EQ(IsBannerRequiredIn(country), each.banner) << each.locale;
    }
}

}  // namespace
}  // namespace tallowin
