// The publishing library's front door. It downloads the remote configuration, starts the ads and the content cache
// from it, and answers for the remote settings. What it remembers ends with the scene.
#pragma once

#include <memory>

#include "engine/scene/event.h"
#include "plumix/ads/ads_networks_system.h"
#include "plumix/logger.h"
#include "plumix/number_text.h"

namespace tallowin {

class CrossPromoData;
class PlumixDataDownloader;
class PlumixRunner;
struct ContentAsset;

class Plumix {
public:
    // With whether a configuration parsed.
    static inline Event<bool> OnInitializationCompleted;
    static inline Event<> OnContentDownloaded;
    static inline Event<> OnCrossPromoReady;

    // Once a run. In debug mode `appKey` is the configuration's whole address. Always false: the outcome comes later.
    static bool Initialize(const std::string& appKey, bool debugMode);

    static bool& Initialized();
    static bool& DebugMode();
    static bool& IsAgeRestrictedUser();
    static void SetIsAgeRestrictedUser(bool value) { IsAgeRestrictedUser() = value; }
    static bool& EnableInfoLogs() { return Logger::EnableInfos(); }
    static bool& EnableErrorLogs() { return Logger::EnableErrors(); }
    // Empty before there is a configuration record; none in a record without one.
    static std::optional<std::string> AppKey();

    static PlumixDataDownloader& DataDownloader();
    static PlumixRunner& Runner();

    // The remote settings. Of two pairs with one key, the first counts.
    static bool HasMetadataKey(std::string_view key);
    static std::optional<std::string> GetMetadataValueRaw(std::string_view key);
    template <class T>
    static T GetMetadataValue(std::string_view key, T defaultValue);
    static void SetMetadataValue(const std::string& key, std::string value);

    // These and GetAsset need a successful initialisation.
    static const std::vector<AdsNetworksSystem::SupportedAdsType>& SupportedAdsTypes();
    static const AdsNetworksSystem::NetworkList& SupportedAdsNetworks();
    static const AdsNetworksSystem::NetworkList* GetSupportedAdsNetworksForType(std::string_view adType);
    static AdsNetworksSystem::SupportedAdsNetwork NextAdNetworkForType(int adTypeId);
    static AdsNetworksSystem::SupportedAdsNetwork NextAdNetworkForType(std::string_view adTypeName);
    static bool IsAdTypeSupported(std::string_view adTypeName);
    static bool IsAdNetworkSupported(std::string_view networkName);
    static void ReportAdNetworkSuccess(std::string_view adTypeName, std::string_view networkName);
    static void ReportAdNetworkFail(std::string_view adTypeName, std::string_view networkName);

    static bool IsContentManagerReady();
    static bool GetAsset(std::string_view id, ContentAsset& asset);
    static std::string GetUrlFromFilePath(std::string_view filePath);

    static bool CrossPromoInitialized();
    static std::shared_ptr<CrossPromoData> GetPromoData();
    static void CrossPromoAdClicked(const CrossPromoData* data);

    static bool ShowGdprWindow();
};

template <class T>
T Plumix::GetMetadataValue(std::string_view key, T defaultValue) {
    const std::optional<std::string> raw = GetMetadataValueRaw(key);
    if (!raw) return defaultValue;
    try {
        return ParseNumber<T>(raw);
    } catch (const std::invalid_argument& error) {
        Logger::Error("GetMetadataValue converting error: {0}", error.what());
        return defaultValue;
    }
}

}  // namespace tallowin
