/*
 * Passes ad requests to AdMediationService and turns the service's events into one of the two
 * callbacks of a show. Initialize subscribes and starts the service; when the service reports its
 * start, OnSdkInitialized requests the first ads and subscribes to their events. A show stores its
 * callbacks in the adapter, and a later event settles them and requests the next ad. The unit ids
 * live outside the adapter, in one remembered component, so the static setters need no adapter.
 */
#include "plumix/ads/ads_network_applovin_max_sdk.h"

#include "platform/settings.h"
#include "plumix/plumix.h"
#include "sdk/remembered.h"

namespace tallowin {
namespace {

// Constructing this reads Settings::Get(), so a Settings has to be alive by the first call that
// reaches the ids, even one that only sets a unit id.
struct MediationIds final : Component {
    std::string _interstitialAdUnitIdentifier = "_interstitial_unit_";
    std::string _rewardedAdUnitIdentifier = "_rewarded_unit_";
    std::string _bannerAdUnitIdentifier = "_banner_unit_";
    // Only kept: the service does not ask for it.
    std::string _sdkKey = Settings::Get().GetString("mediation_sdk_key");
};

MediationIds& UnitIds() {
    return Remembered<MediationIds>();
}

}  // namespace

// Loads, readiness checks and shows read the id afresh each time. Were it changed after a load,
// the check would ask about the new unit and not the one that was loaded.
void AdsNetworkApplovinMaxSdk::SetIdForAdUnit(AdsUnits unit, std::string id) {
    switch (unit) {
        case AdsUnits::Interstitial: UnitIds()._interstitialAdUnitIdentifier = std::move(id); break;
        case AdsUnits::Rewarded: UnitIds()._rewardedAdUnitIdentifier = std::move(id); break;
        case AdsUnits::Banner: UnitIds()._bannerAdUnitIdentifier = std::move(id); break;
    }
}

void AdsNetworkApplovinMaxSdk::OverrideSdkKey(std::string sdkKey) {
    UnitIds()._sdkKey = std::move(sdkKey);
}

void AdsNetworkApplovinMaxSdk::Initialize() {
    // Subscribed before the service is started, so that the report of its start finds the listener
    // in place.
    AdMediationService::Get().Initialized.Subscribe(*this, &AdsNetworkApplovinMaxSdk::OnSdkInitialized);
    if (Plumix::IsAgeRestrictedUser()) return Logger::Info("MaxSdk Is Age Restricted User so ignore initialize");
    AdMediationService::Get().Initialize();
}

void AdsNetworkApplovinMaxSdk::OnSdkInitialized() {
    Logger::Info("MaxSDK initialized, preloading ads");
    OnFinishedSdkInitialization.Raise();
    PreloadInterstitial();
    PreloadRewardedVideos();
    ListenToRewarded(AdMediationService::Get().rewarded);
    ListenToInterstitials(AdMediationService::Get().interstitial);
}

void AdsNetworkApplovinMaxSdk::ListenToRewarded(RewardedAdEvents& events) {
    events.Loaded.Subscribe(*this, [](const std::string&) { Logger::Info("[AppLovin] Rewarded ad loaded."); });
    // A failed load is not the outcome of a show, so the callbacks are left alone; they may belong
    // to a show of the other kind.
    events.LoadFailed.Subscribe(*this, [this](const std::string&, const MediationError& error) {
        PreloadRewardedVideos();
        Logger::Error("[AppLovin] Couldn't load rewarded ad. Error Code: {}", error.message);
    });
    events.DisplayFailed.Subscribe(*this, [this](const std::string&, const MediationError& error) {
        PreloadRewardedVideos();
        callbacks.Settle(/*completed=*/false);
        Logger::Error("[AppLovin] Couldn't display a rewarded ad. Error Code: {}", error.message);
    });
    events.Hidden.Subscribe(*this, [this](const std::string&) {
        PreloadRewardedVideos();
        // After a reward there is nothing left to fail.
        callbacks.Settle(/*completed=*/false);
        Logger::Info("[AppLovin] Rewarded ad hidden.");
    });
    // When the reward comes first, this settles with true and clears both callbacks, so the Hidden
    // that follows calls neither. When the ad is closed without a reward, Hidden comes alone and
    // its Settle(false) runs OnFailed.
    events.RewardReceived.Subscribe(*this, [this](const std::string&) {
        callbacks.Settle(/*completed=*/true);
        Logger::Info("[AppLovin] Rewarded ad receive success.");
    });
}

void AdsNetworkApplovinMaxSdk::ListenToInterstitials(MediatedAdEvents& events) {
    events.Loaded.Subscribe(*this, [](const std::string&) { Logger::Info("[AppLovin] Interstitial ad loaded."); });
    events.LoadFailed.Subscribe(*this, [this](const std::string&, const MediationError& error) {
        PreloadInterstitial();
        Logger::Error("Couldn't load a mediated interstitial: {}", error.message);
    });
    events.DisplayFailed.Subscribe(*this, [this](const std::string&, const MediationError& error) {
        PreloadInterstitial();
        callbacks.Settle(/*completed=*/false);
        Logger::Error("Couldn't display a mediated interstitial: {}", error.message);
    });
    // An interstitial has no reward to earn, so closing it counts as completed, where a rewarded
    // ad's Hidden counts as failed unless the reward came first.
    events.Hidden.Subscribe(*this, [this](const std::string&) {
        PreloadInterstitial();
        callbacks.Settle(/*completed=*/true);
        Logger::Info("[AppLovin] Interstitial ad hidden.");
    });
}

bool AdsNetworkApplovinMaxSdk::ShowInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed) {
    if (!HasInterstitial()) {
        Logger::Info("MaxSdk Interstitial is not ready");
        // The load serves a later request; this one returns false without a callback, so
        // AdsManager can ask another adapter.
        PreloadInterstitial();
        return false;
    }
    // Stored before the call, so that an event raised while the service is still inside it finds
    // the callbacks of this show.
    callbacks = {onCompleted, onFailed};
    AdMediationService::Get().ShowInterstitial(UnitIds()._interstitialAdUnitIdentifier);
    return true;
}

void AdsNetworkApplovinMaxSdk::PreloadInterstitial() {
    Logger::Info("MaxSdk preloading interstitial, ad unit: {}", Logger::kConcealed);
    AdMediationService::Get().LoadInterstitial(UnitIds()._interstitialAdUnitIdentifier);
}

bool AdsNetworkApplovinMaxSdk::HasInterstitial() const {
    return AdMediationService::Get().IsInterstitialReady(UnitIds()._interstitialAdUnitIdentifier);
}

bool AdsNetworkApplovinMaxSdk::ShowRewardedVideo(const AdCallback& onCompleted, const AdCallback& onFailed) {
    if (!HasRewardedVideo()) {
        Logger::Info("MaxSDK Rewarded Video is not ready");
        PreloadRewardedVideos();
        return false;
    }
    callbacks = {onCompleted, onFailed};
    Logger::Info("MaxSdk: ShowRewardedVideo");
    AdMediationService::Get().ShowRewardedAd(UnitIds()._rewardedAdUnitIdentifier);
    return true;
}

void AdsNetworkApplovinMaxSdk::PreloadRewardedVideos() {
    Logger::Info("MaxSdk preloading rewarded video, ad unit: {}", Logger::kConcealed);
    AdMediationService::Get().LoadRewardedAd(UnitIds()._rewardedAdUnitIdentifier);
}

bool AdsNetworkApplovinMaxSdk::HasRewardedVideo() const {
    return AdMediationService::Get().IsRewardedAdReady(UnitIds()._rewardedAdUnitIdentifier);
}

void AdsNetworkApplovinMaxSdk::ShowBanner() {
    AdMediationService& service = AdMediationService::Get();
    const std::string& unit = UnitIds()._bannerAdUnitIdentifier;
    service.CreateBanner(unit, BannerPosition::BottomCentre);
    service.SetBannerBackgroundColor(unit, kBlack);
    service.ShowBanner(unit);
}

void AdsNetworkApplovinMaxSdk::HideBanner() {
    AdMediationService::Get().HideBanner(UnitIds()._bannerAdUnitIdentifier);
    // Destroyed as well as hidden, because ShowBanner creates the banner anew each time.
    AdMediationService::Get().DestroyBanner(UnitIds()._bannerAdUnitIdentifier);
}

}  // namespace tallowin
