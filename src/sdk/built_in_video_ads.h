// The video-ads service that needs no network: every placement is the house card.
#pragma once

#include <set>

#include "sdk/house_card.h"
#include "sdk/video_ads_service.h"

namespace tallowin {

class BuiltInVideoAds final : public Component, public VideoAdsService {
public:
    Ref<HouseCard> card;

    void Initialize(const std::string& gameId, bool testMode, VideoAdsInitializationListener& listener) override;
    void Load(const std::string& placement, VideoAdsLoadListener& listener) override;
    void Show(const std::string& placement, VideoAdsShowListener& listener) override;
    bool IsShowing() const override { return card->IsShowing(); }
    // Empty by design: the house card is the same for everybody.
    void SetMetaData(const VideoAdsMetaData& /*metaData*/) override {}

private:
    bool initialized = false;
    std::set<std::string> loaded;
};

}  // namespace tallowin
