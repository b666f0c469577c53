// Shows ads from the networks that the remote configuration names, in its order, and paces the interstitials of each
// location. As long as there is no configuration, requests go to AdsManager.
#pragma once

#include <string>

#include "plumix/ads/ads_manager.h"

namespace tallowin {

class PlumixAdsManager {
public:
    static void Initialize();
    static bool Initialized();
    // Says which adapter class stands behind a network name of the configuration. The first word counts.
    static void SetIdForAd(const std::string& id, std::string_view type);
    static IHasInterstitial* GetInterstitialNetworkByName(const std::string& name);
    static IHasRewardedVideo* GetRewardedNetworkByName(const std::string& name);

    // A request that is refused calls `onFailed` and returns false.
    static bool ShowRewardedVideo(const AdCallback& onCompleted, const AdCallback& onFailed);
    static bool ShowInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed,
                                 const std::string& location);
    static bool ShowDefaultInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed,
                                        const std::string& location);
    static bool HasRewardedVideo();
    static bool HasInterstitial(const std::string& location);
    static bool ShowBanner() { return AdsManager::ShowBanner(); }
    static void HideBanner() { AdsManager::HideBanner(); }

    // Pacing, in scaled seconds since the start. A negative delay means never.
    static bool CanShowInterstitial(const std::string& location);
    static void ResetInterstitialTimer(const std::string& location);
    // -1 for a location that has not been tested yet, or never shows one.
    static float GetInterstitialTimeLeftToShow(const std::string& location);
    static float GetInterstitialDelay(const std::string& location);
    static float CalculateNextInterstitialTimeForLocation(const std::string& location);
};

}  // namespace tallowin
