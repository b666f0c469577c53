/*
 * Reads the server addresses, the time limit and the policy page from the settings anew on each
 * call, so nothing is cached here. An unnamed server gives an empty address, which callers can
 * test for.
 */
#include "plumix/plumix_settings.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/settings.h"
#include "plumix/number_text.h"

namespace tallowin {
namespace {

// Also for a setting that is no number.
constexpr double kLongestDownloadSeconds = 120;
constexpr double kShortestDownloadSeconds = 0.1;

// Joins with one slash: server "host//" and path "a/config.json" give "host/a/config.json". A
// server of slashes alone ends up empty too.
std::string AddressOn(std::string_view serverSetting, std::string_view path) {
    std::string server = Settings::Get().GetString(serverSetting);
    while (server.ends_with('/')) server.pop_back();
    // The path goes in as an argument, so a {0} inside it survives for a later fill-in.
    return server.empty() ? server : fmt::format("{}/{}", server, path);
}

}  // namespace

std::chrono::milliseconds PlumixSettings::DownloadTimeLimit() {
    const auto named = TryParseNumber<double>(Settings::Get().GetString("download_time_limit"));
    // A setting of 500 becomes 120000 ms, and 0.01 becomes 100 ms.
    const std::chrono::duration<double> limit(
        std::clamp(named.value_or(kLongestDownloadSeconds), kShortestDownloadSeconds, kLongestDownloadSeconds));
    return std::chrono::round<std::chrono::milliseconds>(limit);
}

std::string PlumixSettings::ConfigUrlTemplate(std::string_view appKey) {
    return ProductionServerPathTemplate(fmt::format("{}/config.json", appKey));
}

std::string PlumixSettings::TestServerPathTemplate(std::string_view path) {
    return AddressOn("test_content_server", path);
}

std::string PlumixSettings::ProductionServerPathTemplate(std::string_view path) {
    return AddressOn("content_server", path);
}

std::string PlumixSettings::PrivacyPolicyURL() {
    return Settings::Get().GetString("privacy_policy_page");
}

}  // namespace tallowin
