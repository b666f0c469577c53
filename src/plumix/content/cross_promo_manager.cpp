/*
 * Chooses one offer at random among the videos that may still be shown, and joins it with its
 * still picture. GetPromoData then hands out that same offer and takes one show off its counter,
 * while a click sets the counters of all offers with its target to zero.
 */
#include "plumix/content/cross_promo_manager.h"

#include <algorithm>

#include "plumix/list_extensions.h"
#include "plumix/logger.h"
#include "plumix/time_utils.h"

namespace tallowin {
namespace {

constexpr std::string_view kPromoPrefix = "crosspromo_";
constexpr const char* kStaticFramePrefix = "crosspromostatic_";

// Only the offer that is chosen has its counter written down: the preferences are written whole at every change, and
// a long list of offers would hold the game up for seconds.
bool IsOnOffer(const ContentAsset& video) {
    // A ValidTo of 0 never ends; one equal to the present second is already over.
    return CrossPromoData::ShowCounterFor(video) > 0 && (video.ValidTo == 0 || video.ValidTo > TimeUtils::NowSeconds());
}

}  // namespace

void CrossPromoManager::FeedWithAssets(const std::vector<ContentAsset>& assets) {
    std::vector<ContentAsset> candidates;
    for (const ContentAsset& asset : assets) {
        if (asset.Type != ContentType::Video || !asset.Id.starts_with(kPromoPrefix)) continue;
        // Kept even when spent or expired, because CrossPromoAdClicked looks through this list for
        // the target.
        _assets.push_back(asset);
        if (IsOnOffer(asset)) candidates.push_back(asset);
    }

    if (!candidates.empty()) {
        _currentPromoData = std::make_shared<CrossPromoData>(ListExtensions::RandomItem(candidates));
        // The two ids share their ending: "crosspromo_kite" loses its 11 leading characters and
        // becomes "crosspromostatic_kite". Without such an asset the frame stays null.
        const std::string frameId = kStaticFramePrefix + _currentPromoData->PrefId().substr(kPromoPrefix.size());
        const auto frame = std::ranges::find(assets, frameId, &ContentAsset::Id);
        if (frame != assets.end()) _currentPromoData->StaticFrame = ExtractTexture(*frame);
    }
    OnInitialized.Raise();
}

std::shared_ptr<CrossPromoData> CrossPromoManager::GetPromoData() {
    if (_currentPromoData) _currentPromoData->SetShowCounter(_currentPromoData->ShowCounter() - 1);
    return _currentPromoData;
}

void CrossPromoManager::CrossPromoAdClicked(const CrossPromoData* data) {
    if (!data) return Logger::Error("Cross Promo Data in CrossPromoAdClicked function is null");
    for (const ContentAsset& asset : _assets) {
        // The constructor first brings the stamps up to date, so the zero written after it lasts
        // until the asset is renewed.
        if (asset.TargetUrl == data->VideoAsset.TargetUrl) CrossPromoData(asset).SetShowCounter(0);
    }
}

}  // namespace tallowin
