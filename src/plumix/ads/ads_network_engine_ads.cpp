/*
 * Passes ad requests to VideoAdsService and keeps one context per placement: its kind, whether an
 * ad is loaded, and the callbacks of its show. Initialize registers the contexts and then starts
 * the service with this adapter as its listener. OnAdLoaded marks a placement ready, Show uses
 * that mark up, and the end of the show settles the callbacks and loads the next ad. A placement
 * without a context never becomes ready.
 */
#include "plumix/ads/ads_network_engine_ads.h"

#include "plumix/logger.h"
#include "sdk/remembered.h"

namespace tallowin {
namespace {

struct EngineAdsIds final : Component {
    std::string GameId;
    std::string AdUnitIntersitial = "Interstitial_Android";
    std::string AdUnitRewarded = "Rewarded_Android";
    std::string AdUnitBanner = "Banner_Android";
};

EngineAdsIds& Placements() {
    return Remembered<EngineAdsIds>();
}

// The names are indexed by the enumerator's value, so their order has to match
// ShowCompletionState, and a new state needs a name here.
const char* CompletionName(ShowCompletionState state) {
    constexpr const char* kNames[] = {"Skipped", "Completed", "Unknown"};
    return kNames[static_cast<int>(state)];
}

}  // namespace

void AdsNetworkEngineAds::SetGameId(std::string gameId) {
    Placements().GameId = std::move(gameId);
}

// Call this before Initialize, which registers the ids. An id set later has no context: OnAdLoaded
// does not mark it ready, and its shows keep being refused as not loaded.
void AdsNetworkEngineAds::SetAdUnitId(AdsUnits unit, std::string id) {
    switch (unit) {
        case AdsUnits::Interstitial: Placements().AdUnitIntersitial = std::move(id); break;
        case AdsUnits::Rewarded: Placements().AdUnitRewarded = std::move(id); break;
        case AdsUnits::Banner: Placements().AdUnitBanner = std::move(id); break;
    }
}

void AdsNetworkEngineAds::Initialize() {
    const EngineAdsIds& ids = Placements();
    // Stopping here registers no context, so shows are refused and the manager can turn to another
    // adapter.
    if (ids.GameId.empty()) return Logger::Error("The video ads' game id is empty, the initialization stops");

    const auto addContext = [this](AdsUnits unit, const char* kind, const std::string& placement) {
        if (placement.empty()) Logger::Error("The video ads' {} placement is empty", kind);
        _contexts[placement].Unit = unit;
    };
    // Registered before the service starts, since SetAdUnitReady ignores a placement that has no
    // context.
    addContext(AdsUnits::Interstitial, "interstitial", ids.AdUnitIntersitial);
    addContext(AdsUnits::Rewarded, "rewarded", ids.AdUnitRewarded);
    addContext(AdsUnits::Banner, "banner", ids.AdUnitBanner);
    VideoAdsService::Get().Initialize(ids.GameId, /*testMode=*/false, *this);
}

bool AdsNetworkEngineAds::ShowInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed) {
    return Show(Placements().AdUnitIntersitial, "Interstitial", {onCompleted, onFailed});
}

void AdsNetworkEngineAds::PreloadInterstitial() {
    Load(Placements().AdUnitIntersitial);
}

bool AdsNetworkEngineAds::HasInterstitial() const {
    return IsAdUnitReady(Placements().AdUnitIntersitial);
}

bool AdsNetworkEngineAds::ShowRewardedVideo(const AdCallback& onComplete, const AdCallback& onFailed) {
    return Show(Placements().AdUnitRewarded, "Rewarded", {onComplete, onFailed});
}

void AdsNetworkEngineAds::PreloadRewardedVideos() {
    Load(Placements().AdUnitRewarded);
}

bool AdsNetworkEngineAds::HasRewardedVideo() const {
    return IsAdUnitReady(Placements().AdUnitRewarded);
}

bool AdsNetworkEngineAds::IsAdUnitReady(const std::string& unitId) const {
    return _contexts.contains(unitId) && _contexts.at(unitId).Ready;
}

void AdsNetworkEngineAds::SetAdUnitReady(const std::string& unitId) {
    if (_contexts.contains(unitId)) _contexts.at(unitId).Ready = true;
}

bool AdsNetworkEngineAds::Show(const std::string& placement, std::string_view kind, AdCallbacks callbacks) {
    Logger::Info("Video ads: {} requested", kind);
    if (VideoAdsService::Get().IsShowing()) {
        Logger::Info("Already showing ad, skipping");
        return false;
    }
    if (!IsAdUnitReady(placement)) {
        Logger::Info("{} is not loaded", kind);
        Load(placement);
        return false;
    }
    AdUnitContext& context = _contexts.at(placement);
    // The right side is built in full before it is assigned, so context.Unit is still the old
    // value and is carried over. Clearing Ready keeps the spent ad from being shown again until
    // OnAdLoaded sets it.
    context = {std::move(callbacks), context.Unit, /*Ready=*/false};
    VideoAdsService::Get().Show(placement, *this);
    return true;
}

void AdsNetworkEngineAds::OnInitializationComplete() {
    Logger::Info("Video ads initialized");
    PreloadInterstitial();
    PreloadRewardedVideos();
}

void AdsNetworkEngineAds::OnInitializationFailed(const VideoAdsError& error) {
    Logger::Info("Video ads failed to initialize: {} {}", error.code, error.message);
}

void AdsNetworkEngineAds::OnAdLoaded(const std::string& placement) {
    Logger::Info("Video ads loaded {}", placement);
    SetAdUnitReady(placement);
}

// Nothing is retried from here: the placement stays not ready, and the next show that finds it so
// loads again.
void AdsNetworkEngineAds::OnAdFailedToLoad(const std::string& placement, const VideoAdsError& error) {
    Logger::Info("Video ads failed to load {}: {} {}", placement, error.code, error.message);
}

void AdsNetworkEngineAds::OnShowFailure(const std::string& placement, const VideoAdsError& error) {
    Logger::Info("Video ads failed to show {}: {} {}", placement, error.code, error.message);
    if (_contexts.contains(placement)) _contexts.at(placement).Settle(/*completed=*/false);
    Load(placement);
}

void AdsNetworkEngineAds::OnShowComplete(const std::string& placement, ShowCompletionState state) {
    Logger::Info("Video ads showed {}: {}", placement, CompletionName(state));
    if (_contexts.contains(placement)) {
        AdUnitContext& context = _contexts.at(placement);
        // Only a skipped rewarded ad fails. Interstitial with Skipped gives false here, so
        // Settle(true) runs OnCompleted; Rewarded with Skipped gives true, so Settle(false) runs
        // OnFailed.
        const bool rewardForfeited = context.Unit == AdsUnits::Rewarded && state == ShowCompletionState::Skipped;
        context.Settle(/*completed=*/!rewardForfeited);
    }
    Load(placement);
}

}  // namespace tallowin
