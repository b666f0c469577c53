// Picks the run's one cross-promotion offer from the cached videos.
#pragma once

#include "plumix/content/cross_promo_data.h"

namespace tallowin {

class CrossPromoManager {
public:
    // After every feed, whether or not it gave an offer.
    Event<> OnInitialized;

    void FeedWithAssets(const std::vector<ContentAsset>& assets);
    bool Ready() const { return _currentPromoData != nullptr; }
    // Counts as a show. Null without an offer.
    std::shared_ptr<CrossPromoData> GetPromoData();
    // Retires every offer with the same target. Opening it is left to the caller.
    void CrossPromoAdClicked(const CrossPromoData* data);

private:
    std::shared_ptr<CrossPromoData> _currentPromoData;
    std::vector<ContentAsset> _assets;
};

}  // namespace tallowin
