// Owns the ad adapters. Without a remote configuration it also serves the requests: from an adapter picked at random,
// with the others as back-ups.
#pragma once

#include <vector>

#include "plumix/ads/ads_network.h"

namespace tallowin {

struct AdsManagerCachedComponentsBundle {
    std::vector<IAdsNetwork*> AdsNetworks;
    std::vector<IHasInterstitial*> InterstitialsNetworks;
    std::vector<IHasRewardedVideo*> RewardedVideos;
};

class AdsManager {
public:
    // Does its work once.
    static void Initialize();
    static bool Initialized();
    static const AdsManagerCachedComponentsBundle& GetCachedComponentsBundle();

    // A request that is refused calls `onFailed` and returns false.
    static bool ShowInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed);
    static bool ShowRewardedVideo(const AdCallback& onComplete, const AdCallback& onFailed);
    static bool HasInterstitial();
    static bool HasRewardedVideo();
    // Always true.
    static bool ShowBanner();
    static void HideBanner();

private:
    static void CreateAdsNetworks();
    static void CacheComponents();
};

}  // namespace tallowin
