/*
 * Creates the ad adapters, keeps them in one remembered state and sends show requests to them.
 * Initialize has to run first: it fills the adapter list, sorts the adapters by what they can do,
 * and starts each one. The shows then draw on those sorted lists; until then they refuse, and the
 * Has queries return false.
 */
#include "plumix/ads/ads_manager.h"

#include <algorithm>

#include "plumix/ads/ads_network_applovin_max_sdk.h"
#include "plumix/ads/ads_network_engine_ads.h"
#include "plumix/list_extensions.h"
#include "plumix/logger.h"
#include "sdk/remembered.h"

namespace tallowin {
namespace {

constexpr const char* kFallbackNotInitialized = "Ads Manager is not initialized!";

// _adsNetworks owns the adapters; the bundle and _networksWithBanner hold bare pointers to the
// same objects, so an adapter must not leave the first list while the others name it.
struct FallbackState final : Component {
    std::vector<std::unique_ptr<IAdsNetwork>> _adsNetworks;
    AdsManagerCachedComponentsBundle bundle;
    std::vector<IHasBanner*> _networksWithBanner;
    bool initialized = false;
};

FallbackState& Fallback() {
    return Remembered<FallbackState>();
}

// The capabilities derive virtually from IAdsNetwork, so it takes a dynamic_cast to get from the
// base pointer to one; adapters without the capability are left out.
template <class Capability>
std::vector<Capability*> AdaptersWith() {
    std::vector<Capability*> capable;
    for (const auto& network : Fallback()._adsNetworks) {
        if (auto* adapter = dynamic_cast<Capability*>(network.get())) capable.push_back(adapter);
    }
    return capable;
}

// Asks a random adapter first, then all in list order until one accepts. Going on is possible
// because a refusing adapter has called neither callback; onFailed runs once, after the last
// refusal. With two adapters, a refusing second pick is followed by the first and, if that refuses
// too, the second again.
template <class Capability, class Show>
bool ShowFromAny(const std::vector<Capability*>& adapters, Show show, const AdCallback& onCompleted,
                 const AdCallback& onFailed) {
    const auto shows = [&](Capability* adapter) { return adapter && (adapter->*show)(onCompleted, onFailed); };
    if (shows(ListExtensions::RandomItem(adapters)) || std::ranges::any_of(adapters, shows)) return true;
    return RefuseAd(onFailed);
}

}  // namespace

void AdsManager::Initialize() {
    if (Initialized()) return;
    CreateAdsNetworks();
    CacheComponents();
    for (const auto& network : Fallback()._adsNetworks) network->Initialize();
    // Set once each adapter has been told to start; it does not mean that an ad is loaded.
    Fallback().initialized = true;
}

bool AdsManager::Initialized() {
    return Fallback().initialized;
}

void AdsManager::CreateAdsNetworks() {
    Fallback()._adsNetworks.push_back(std::make_unique<AdsNetworkEngineAds>());
    Fallback()._adsNetworks.push_back(std::make_unique<AdsNetworkApplovinMaxSdk>());
}

void AdsManager::CacheComponents() {
    Fallback().bundle = {AdaptersWith<IAdsNetwork>(), AdaptersWith<IHasInterstitial>(),
                         AdaptersWith<IHasRewardedVideo>()};
    Fallback()._networksWithBanner = AdaptersWith<IHasBanner>();
}

const AdsManagerCachedComponentsBundle& AdsManager::GetCachedComponentsBundle() {
    return Fallback().bundle;
}

bool AdsManager::ShowInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed) {
    if (!Initialized()) {
        Log::Error(kFallbackNotInitialized);
        return RefuseAd(onFailed);
    }
    return ShowFromAny(Fallback().bundle.InterstitialsNetworks, &IHasInterstitial::ShowInterstitial, onCompleted,
                       onFailed);
}

bool AdsManager::ShowRewardedVideo(const AdCallback& onComplete, const AdCallback& onFailed) {
    if (!Initialized()) {
        Logger::Error(kFallbackNotInitialized);
        return RefuseAd(onFailed);
    }
    return ShowFromAny(Fallback().bundle.RewardedVideos, &IHasRewardedVideo::ShowRewardedVideo, onComplete, onFailed);
}

bool AdsManager::HasInterstitial() {
    return std::ranges::any_of(Fallback().bundle.InterstitialsNetworks, &IHasInterstitial::HasInterstitial);
}

bool AdsManager::HasRewardedVideo() {
    return std::ranges::any_of(Fallback().bundle.RewardedVideos, &IHasRewardedVideo::HasRewardedVideo);
}

bool AdsManager::ShowBanner() {
    if (IHasBanner* adapter = ListExtensions::RandomItem(Fallback()._networksWithBanner)) adapter->ShowBanner();
    return true;
}

void AdsManager::HideBanner() {
    // ShowBanner does not record which adapter it picked, so all of them are told to hide.
    for (IHasBanner* adapter : Fallback()._networksWithBanner) adapter->HideBanner();
}

}  // namespace tallowin
