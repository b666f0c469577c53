// The adapter to the video-ads service. It keeps an interstitial and a rewarded video loaded.
#pragma once

#include "plumix/ads/ads_network.h"
#include "sdk/video_ads_service.h"

namespace tallowin {

// Plays two parts at once: PlumixAdsManager asks it for ads through the two IHas interfaces, and
// the video-ads service reports back to it through the three listener interfaces. Load hands over
// this very object as the listener, so results arrive here and are matched to an ad by its
// placement text.
class AdsNetworkEngineAds final : public IHasInterstitial,
                                  public IHasRewardedVideo,
                                  public VideoAdsInitializationListener,
                                  public VideoAdsLoadListener,
                                  public VideoAdsShowListener {
public:
    // PlumixAdsManager compares this text with the class name given to SetIdForAd, or with the
    // network name itself if none was given. A changed text no longer matches either.
    static constexpr std::string_view kClassName = "AdsNetworkEngineAds";

    // Before the library starts.
    static void SetGameId(std::string gameId);
    static void SetAdUnitId(AdsUnits unit, std::string id);

    std::string_view ClassName() const override { return kClassName; }
    void Initialize() override;

    // ShowFromConfigured reads true as this network's success and stops there; false reports a
    // failure and moves on to the next attempt.
    bool ShowInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed) override;
    void PreloadInterstitial() override;
    bool HasInterstitial() const override;
    bool ShowRewardedVideo(const AdCallback& onComplete, const AdCallback& onFailed) override;
    void PreloadRewardedVideos() override;
    bool HasRewardedVideo() const override;

    bool IsAdUnitReady(const std::string& unitId) const;
    void SetAdUnitReady(const std::string& unitId);

    void OnInitializationComplete() override;
    void OnInitializationFailed(const VideoAdsError& error) override;
    void OnAdLoaded(const std::string& placement) override;
    void OnAdFailedToLoad(const std::string& placement, const VideoAdsError& error) override;
    void OnShowFailure(const std::string& placement, const VideoAdsError& error) override;
    // Empty by design, both: only how an ad ends matters.
    void OnShowStart(const std::string& /*placement*/) override {}
    void OnShowClick(const std::string& /*placement*/) override {}
    void OnShowComplete(const std::string& placement, ShowCompletionState state) override;

private:
    // Inherits the callbacks, so that one map entry holds both who is waiting for an ad and
    // whether it is loaded.
    struct AdUnitContext : AdCallbacks {
        AdsUnits Unit = AdsUnits::Interstitial;
        bool Ready = false;
    };

    bool Show(const std::string& placement, std::string_view kind, AdCallbacks callbacks);
    void Load(const std::string& placement) { VideoAdsService::Get().Load(placement, *this); }

    // An entry created by lookup alone counts as an interstitial that is not ready, as the
    // defaults above say.
    std::map<std::string, AdUnitContext> _contexts;
};

}  // namespace tallowin
