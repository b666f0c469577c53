/*
 * Steers ad requests through the networks of the remote configuration, and holds interstitials
 * back until their location is due. A request asks the selection for a network name, turns it into
 * an adapter and tries to show, reporting each result so that the selection can adapt. Adapters,
 * name mappings and due times share one SteeringState. Until Initialize has succeeded, shows and
 * availability checks go to AdsManager.
 */
#include "plumix/ads/plumix_ads_manager.h"

#include <algorithm>
#include <map>

#include "engine/scene/time.h"
#include "platform/truth_text.h"
#include "plumix/plumix.h"
#include "plumix/plumix_settings.h"
#include "sdk/remembered.h"

namespace tallowin {
namespace {

// The selection goes round without end, so this cap is what stops a request that every network
// refuses. Two networks served in turn are asked five times each.
constexpr int kAttemptsPerRequest = 10;
constexpr int kDefaultFirstBoot = 60;
// Marks a location that never comes due. Real due times are zero or more, so each reader tests the
// sign before comparing with the clock.
constexpr float kNeverAgain = -1;
constexpr const char* kInterstitialType = PlumixSettings::InterstitialAdTypeString;
constexpr const char* kRewardedType = PlumixSettings::RewardedAdTypeString;

struct SteeringState final : Component {
    AdsManagerCachedComponentsBundle _cachedComponents;
    std::map<std::string, std::string> IdMap;
    // Due times by location, on the clock of PacingNow. An absent entry means that the location
    // has not been tested or reset yet.
    std::map<std::string, float> NextInterstitialsTimesMap;
    bool initialized = false;
};

SteeringState& Steering() {
    return Remembered<SteeringState>();
}

float PacingNow() {
    return static_cast<float>(Time::Now());
}

// A name that was never registered is taken as the class name itself, so a network named like its
// adapter class needs no SetIdForAd. Null when no adapter carries the class name.
template <class Capability>
Capability* FindAdapter(const std::vector<Capability*>& adapters, const std::string& name) {
    const auto registered = Steering().IdMap.find(name);
    const std::string& className = registered == Steering().IdMap.end() ? name : registered->second;
    const auto found = std::ranges::find_if(adapters, [&](auto* each) { return each->ClassName() == className; });
    return found == adapters.end() ? nullptr : *found;
}

// Goes through the type's list instead of asking for the next network, since that would use up a
// turn of the selection. An unknown type has no list and counts as having no ad.
template <class Capability>
bool AnyConfiguredHas(const char* adType, const std::vector<Capability*>& adapters, bool (Capability::*has)() const) {
    const AdsNetworksSystem::NetworkList* networks = Plumix::GetSupportedAdsNetworksForType(adType);
    return networks && std::ranges::any_of(*networks, [&](const auto& network) {
               const Capability* adapter = FindAdapter(adapters, network.NetworkName);
               return adapter && (adapter->*has)();
           });
}

// Offers the ad to one network after another, and tells the selection how each did.
bool ShowFromConfigured(const char* adType, const std::function<bool(const std::string& network)>& show) {
    for (int attempt = 0; attempt < kAttemptsPerRequest; ++attempt) {
        const std::string network = Plumix::NextAdNetworkForType(adType).NetworkName;
        if (show(network)) {
            Plumix::ReportAdNetworkSuccess(adType, network);
            return true;
        }
        // A stacked behaviour pops the network on this report, so that the next attempt gets
        // another one. The weighted draw ignores it and may name the same network again.
        Plumix::ReportAdNetworkFail(adType, network);
    }
    return false;
}

bool IsConfiguredType(const char* adType) {
    if (Plumix::IsAdTypeSupported(adType)) return true;
    Logger::Error("{0} is not enabled for this application!", adType);
    return false;
}

bool IsInterstitialDue(const std::string& location) {
    if (PlumixAdsManager::CanShowInterstitial(location)) return true;
    // The entry exists by now, because CanShowInterstitial has just created it if it was missing.
    const float secondsLeft = Steering().NextInterstitialsTimesMap[location] - PacingNow();
    Logger::Info("Interstitial {} is not ready! {}s to display ad", location, secondsLeft);
    return false;
}

}  // namespace

void PlumixAdsManager::Initialize() {
    // Runs on every call and before the checks, because requests fall back to AdsManager even
    // while Plumix is not ready, and the adapters below come from it.
    AdsManager::Initialize();
    if (Initialized()) return;
    // Leaves the flag unset, so a later call can still succeed.
    if (!Plumix::Initialized()) return Logger::Error("plumix plugin is not initialized! Call Plumix.Initialize first.");

    // Taken once: adapters that AdsManager gains afterwards are not found here.
    Steering()._cachedComponents = AdsManager::GetCachedComponentsBundle();
    Steering().initialized = true;
    Logger::Info("PlumixAdsManagers successfully initialized");
}

bool PlumixAdsManager::Initialized() {
    return Steering().initialized;
}

void PlumixAdsManager::SetIdForAd(const std::string& id, std::string_view type) {
    if (!Steering().IdMap.try_emplace(id, type).second) Logger::Error("{} is already set!", id);
}

IHasInterstitial* PlumixAdsManager::GetInterstitialNetworkByName(const std::string& name) {
    return FindAdapter(Steering()._cachedComponents.InterstitialsNetworks, name);
}

IHasRewardedVideo* PlumixAdsManager::GetRewardedNetworkByName(const std::string& name) {
    return FindAdapter(Steering()._cachedComponents.RewardedVideos, name);
}

bool PlumixAdsManager::ShowRewardedVideo(const AdCallback& onCompleted, const AdCallback& onFailed) {
    if (!Initialized()) {
        Logger::Info("PlumixManager is not initialized!");
        return AdsManager::ShowRewardedVideo(onCompleted, onFailed);
    }
    // Captures by reference, which holds because ShowFromConfigured runs it before returning and
    // does not keep it.
    const auto show = [&](const std::string& network) {
        IHasRewardedVideo* adapter = GetRewardedNetworkByName(network);
        if (adapter && adapter->ShowRewardedVideo(onCompleted, onFailed)) return true;
        Logger::Error("Cant show {0}, implementation found: {1}", network, TruthText(adapter != nullptr));
        return false;
    };
    if (IsConfiguredType(kRewardedType) && ShowFromConfigured(kRewardedType, show)) return true;
    return RefuseAd(onFailed);
}

bool PlumixAdsManager::ShowInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed,
                                        const std::string& location) {
    if (!Initialized()) {
        Logger::Info("PlumixAdsManager is not initialized!");
        return ShowDefaultInterstitial(onCompleted, onFailed, location);
    }
    // The type is tested first, so a type that is not configured creates no pacing entry for the
    // location.
    if (!IsConfiguredType(kInterstitialType) || !IsInterstitialDue(location)) return RefuseAd(onFailed);

    const auto show = [&](const std::string& network) {
        IHasInterstitial* adapter = GetInterstitialNetworkByName(network);
        if (adapter && adapter->ShowInterstitial(onCompleted, onFailed)) return true;
        Logger::Error("Cant show {0}", network);
        return false;
    };
    if (!ShowFromConfigured(kInterstitialType, show)) return RefuseAd(onFailed);
    // Restarts only once a network has accepted. After a refusal by all of them the location stays
    // due, and the next request may try at once.
    ResetInterstitialTimer(location);
    return true;
}

bool PlumixAdsManager::ShowDefaultInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed,
                                               const std::string& location) {
    if (!CanShowInterstitial(location)) return RefuseAd(onFailed);
    ResetInterstitialTimer(location);
    return AdsManager::ShowInterstitial(onCompleted, onFailed);
}

bool PlumixAdsManager::HasRewardedVideo() {
    if (!Initialized()) return AdsManager::HasRewardedVideo();
    const auto& adapters = Steering()._cachedComponents.RewardedVideos;
    return AnyConfiguredHas(kRewardedType, adapters, &IHasRewardedVideo::HasRewardedVideo);
}

bool PlumixAdsManager::HasInterstitial(const std::string& location) {
    if (!Initialized()) return AdsManager::HasInterstitial();
    const auto& adapters = Steering()._cachedComponents.InterstitialsNetworks;
    // Pacing comes first, so adapters are asked only when the location is due. The test also
    // creates the entry of a location seen for the first time.
    return IsInterstitialDue(location) &&
           AnyConfiguredHas(kInterstitialType, adapters, &IHasInterstitial::HasInterstitial);
}

// The first test of a location fixes its first due time; later tests only compare. A negative
// delay found then keeps the location at never until ResetInterstitialTimer reads the delay again.
bool PlumixAdsManager::CanShowInterstitial(const std::string& location) {
    const auto [entry, isNew] = Steering().NextInterstitialsTimesMap.try_emplace(location, kNeverAgain);
    float& nextTime = entry->second;
    if (isNew && GetInterstitialDelay(location) >= 0) {
        // Counted from the start of the clock and not from this call. With the default of 60, a
        // location first tested at second 20 waits 40 more, and one first tested at second 100 is
        // due at once.
        nextTime =
            static_cast<float>(Plumix::GetMetadataValue(PlumixSettings::InterstitialFirstBootKey, kDefaultFirstBoot));
    }
    return nextTime >= 0 && PacingNow() >= nextTime;
}

void PlumixAdsManager::ResetInterstitialTimer(const std::string& location) {
    Steering().NextInterstitialsTimesMap[location] = CalculateNextInterstitialTimeForLocation(location);
}

// Uses find, because creating an entry here would make the location look tested and skip its
// first-boot wait. A due time of 90 gives 20 at second 70 and 0 at second 100.
float PlumixAdsManager::GetInterstitialTimeLeftToShow(const std::string& location) {
    const auto& times = Steering().NextInterstitialsTimesMap;
    const auto entry = times.find(location);
    if (entry == times.end() || entry->second < 0) return kNeverAgain;
    return std::max(entry->second - PacingNow(), 0.0f);
}

float PlumixAdsManager::GetInterstitialDelay(const std::string& location) {
    const std::string ownKey = fmt::format(PlumixSettings::InterstitialDelayKeyLocationTemplate, location);
    // The location's own key wins over the general one, even with a negative value that switches
    // only this location off.
    for (const char* key : {ownKey.c_str(), PlumixSettings::InterstitialDelayKey}) {
        if (Plumix::HasMetadataKey(key)) return static_cast<float>(Plumix::GetMetadataValue(key, 0));
    }
    return PlumixSettings::DefaultInterstitialDelay;
}

float PlumixAdsManager::CalculateNextInterstitialTimeForLocation(const std::string& location) {
    const float delay = GetInterstitialDelay(location);
    // A negative delay must not be added to the clock: -5 at second 100 would give 95, which is
    // already due. A delay of 30 gives 130.
    return delay < 0 ? kNeverAgain : PacingNow() + delay;
}

}  // namespace tallowin
