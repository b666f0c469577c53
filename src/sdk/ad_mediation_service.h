// The ad-mediation service: interstitial, rewarded and banner ads, each by the id of its ad unit.
#pragma once

#include <string>

#include "engine/scene/color.h"
#include "engine/scene/event.h"
#include "platform/service.h"

namespace tallowin {

enum class BannerPosition { TopCentre, BottomCentre };

struct MediationError {
    std::string message;
};

// What becomes of the full-screen ads of one kind. Each event names the ad unit.
struct MediatedAdEvents {
    Event<const std::string&> Loaded;
    Event<const std::string&, const MediationError&> LoadFailed;
    Event<const std::string&, const MediationError&> DisplayFailed;
    Event<const std::string&> Hidden;
};

struct RewardedAdEvents : MediatedAdEvents {
    // Before Hidden, and only for an ad that was watched to its end.
    Event<const std::string&> RewardReceived;
};

class AdMediationService : public Service<AdMediationService> {
public:
    virtual ~AdMediationService() = default;

    Event<> Initialized;
    MediatedAdEvents interstitial;
    RewardedAdEvents rewarded;

    virtual void Initialize() = 0;
    // Both may come before Initialize.
    virtual void SetHasUserConsent(bool value) = 0;
    virtual void SetDoNotSell(bool value) = 0;

    virtual bool IsInterstitialReady(const std::string& adUnit) const = 0;
    virtual void LoadInterstitial(const std::string& adUnit) = 0;
    virtual void ShowInterstitial(const std::string& adUnit) = 0;

    virtual bool IsRewardedAdReady(const std::string& adUnit) const = 0;
    virtual void LoadRewardedAd(const std::string& adUnit) = 0;
    virtual void ShowRewardedAd(const std::string& adUnit) = 0;

    virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void DestroyBanner(const std::string& adUnit) = 0;
};

}  // namespace tallowin
