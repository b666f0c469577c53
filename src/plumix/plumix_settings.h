// The library's constants, and the addresses that it takes from the settings.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace tallowin {

// Gathers the fixed keys, texts and size limits together with functions that build addresses from
// the settings. Everything is static and the struct holds no state, so it is used without an
// instance.
struct PlumixSettings {
    static constexpr const char* LoggerPrefix = "<color=white>plumix</color>:";
    static constexpr float DefaultInterstitialDelay = 60;
    static constexpr const char* AdsBehaviourKey = "show_type";
    static constexpr const char* ConfigPrefsKey = "_plumix_config_backup";
    static constexpr const char* InterstitialAdTypeString = "interstitial";
    // The text is "video", not "rewarded", so whatever is compared with it has to use that word.
    static constexpr const char* RewardedAdTypeString = "video";
    static constexpr const char* InterstitialDelayKey = "interstitial_delay";
    // Not a key as it stands: {0} has to be replaced first. Putting in "menu" gives
    // "interstitial_menu_delay".
    static constexpr const char* InterstitialDelayKeyLocationTemplate = "interstitial_{0}_delay";
    static constexpr const char* InterstitialFirstBootKey = "interstitial_first_boot";
    static constexpr const char* ApplovinInterstitialZonesKey = "applovin_interstitial_zones";
    static constexpr const char* ApplovinRewardedZonesKey = "applovin_rewarded_zones";
    static constexpr const char* LocalAssetsFileName = "PlumixData.dat";
    static constexpr const char* GDPRShownPrefsKey = "_gdpr_shown_";
    // The pieces join into one string whose only line break is the \n, so a piece that ends in
    // mid-paragraph must keep its trailing space.
    static constexpr const char* GDPRMessage =
        "We don’t collect your personal data, however our ads suppliers may use them to personalise ads for you. "
        "Our analytics partners may collect some of the usage data to enable us improving the application. "
        "You’ll find links to our partners’ privacy policies in our Privacy Policy.\n"
        "You can opt-out ads tracking and disable analytics from settings. By pressing OK you agree that this usage "
        "data may be used for some analysis and improvements of this application.";

    // Past these a download counts as failed.
    static constexpr std::size_t kLargestConfig = 128 << 10;
    // 4 << 20 is 4194304 bytes, 32 times the limit for the configuration.
    static constexpr std::size_t kLargestContentFile = 4 << 20;
    static std::chrono::milliseconds DownloadTimeLimit();

    // Each is an address with its {0} filled in, or empty when the settings name no such server.
    static std::string ConfigUrlTemplate(std::string_view appKey);
    // Give the path without a leading slash. One is added in between and only the server's own
    // slashes are trimmed, so "/a" would end up with two.
    static std::string TestServerPathTemplate(std::string_view path);
    static std::string ProductionServerPathTemplate(std::string_view path);
    static std::string PrivacyPolicyURL();
};

}  // namespace tallowin
