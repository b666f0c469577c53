// The ad-mediation service that needs no network: its full-screen ads are the house card, and its banner is a strip
// with a greeting of our own.
#pragma once

#include <set>

#include "sdk/ad_mediation_service.h"
#include "sdk/house_card.h"

namespace tallowin {

class Panel;

class BuiltInAdMediation final : public Component, public AdMediationService {
public:
    Ref<HouseCard> card;
    // What the banner is put on.
    Ref<SceneObject> canvas;

    void Initialize() override;
    // Empty by design, both: nothing is collected, and so nothing is sold.
    void SetHasUserConsent(bool /*value*/) override {}
    void SetDoNotSell(bool /*value*/) override {}

    bool IsInterstitialReady(const std::string& adUnit) const override { return IsReady(interstitials, adUnit); }
    void LoadInterstitial(const std::string& adUnit) override { Load(interstitials, adUnit); }
    void ShowInterstitial(const std::string& adUnit) override { Show(interstitials, adUnit); }

    bool IsRewardedAdReady(const std::string& adUnit) const override { return IsReady(rewardedAds, adUnit); }
    void LoadRewardedAd(const std::string& adUnit) override { Load(rewardedAds, adUnit); }
    void ShowRewardedAd(const std::string& adUnit) override { Show(rewardedAds, adUnit); }

    // There is one banner, whatever the ad unit.
    void CreateBanner(const std::string& adUnit, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnit, Color color) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;
    void DestroyBanner(const std::string& adUnit) override;

private:
    struct AdKind {
        MediatedAdEvents& events;
        bool pays;
        std::set<std::string> loaded;
    };

    bool IsReady(const AdKind& kind, const std::string& adUnit) const;
    void Load(AdKind& kind, const std::string& adUnit);
    void Show(AdKind& kind, const std::string& adUnit);

    AdKind interstitials{interstitial, /*pays=*/false};
    AdKind rewardedAds{rewarded, /*pays=*/true};
    Ref<Panel> banner;
    bool started = false;
};

}  // namespace tallowin
