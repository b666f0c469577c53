// The adapter to the ad-mediation service. For an age-restricted player it never starts the service.
#pragma once

#include "plumix/ads/ads_network.h"
#include "sdk/ad_mediation_service.h"

namespace tallowin {

class AdsNetworkApplovinMaxSdk final : public IHasInterstitial,
                                       public IHasRewardedVideo,
                                       public IHasBanner,
                                       public Referable {
public:
    static constexpr std::string_view kClassName = "AdsNetworkApplovinMaxSdk";
    static inline Event<> OnFinishedSdkInitialization;

    // Before the library starts.
    static void SetIdForAdUnit(AdsUnits unit, std::string id);
    static void OverrideSdkKey(std::string sdkKey);

    std::string_view ClassName() const override { return kClassName; }
    void Initialize() override;

    bool ShowInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed) override;
    void PreloadInterstitial() override;
    bool HasInterstitial() const override;
    bool ShowRewardedVideo(const AdCallback& onCompleted, const AdCallback& onFailed) override;
    void PreloadRewardedVideos() override;
    bool HasRewardedVideo() const override;
    void ShowBanner() override;
    void HideBanner() override;

private:
    void OnSdkInitialized();
    void ListenToRewarded(RewardedAdEvents& events);
    void ListenToInterstitials(MediatedAdEvents& events);

    // Of the last show that was accepted, of either kind.
    AdCallbacks callbacks;
};

}  // namespace tallowin
