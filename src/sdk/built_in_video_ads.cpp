/*
 * Stands in for a video network by showing the house card. A placement has to be loaded before
 * each Show, and the listeners hear of results through callbacks on later frames. Listeners are
 * held by reference, so they must outlive the calls they wait for.
 */
#include "sdk/built_in_video_ads.h"

#include "sdk/later_frame.h"

namespace tallowin {
namespace {

// With no account to look a placement up in, its name tells what kind it is.
constexpr std::string_view kRewardedPlacementPrefix = "Rewarded";

}  // namespace

void BuiltInVideoAds::Initialize(const std::string& /*gameId*/, bool /*testMode*/,
                                 VideoAdsInitializationListener& listener) {
    StartRoutine(OnNextFrame([this, &listener] {
        initialized = true;
        listener.OnInitializationComplete();
    }));
}

void BuiltInVideoAds::Load(const std::string& placement, VideoAdsLoadListener& listener) {
    StartRoutine(OnNextFrame([this, placement, &listener] {
        // Checked when the routine runs, not when Load is called.
        if (!initialized)
            return listener.OnAdFailedToLoad(placement, {"not_initialized", "the service has not started"});
        loaded.insert(placement);
        listener.OnAdLoaded(placement);
    }));
}

void BuiltInVideoAds::Show(const std::string& placement, VideoAdsShowListener& listener) {
    // The order matters: while the card is showing, the placement is not erased and stays loaded
    // for another try. Otherwise erase uses up the load, so a second Show needs a second Load.
    if (IsShowing() || loaded.erase(placement) == 0) {
        StartRoutine(OnNextFrame([placement, &listener] {
            listener.OnShowFailure(placement, {"not_ready", "the placement cannot be shown now"});
        }));
        return;
    }
    StartRoutine(OnNextFrame([placement, &listener] { listener.OnShowStart(placement); }));
    // The prefix only decides which text the card shows. Completed or Skipped depends on whether
    // the card was watched to its end.
    card->Show(placement.starts_with(kRewardedPlacementPrefix), [placement, &listener](bool watched) {
        listener.OnShowComplete(placement, watched ? ShowCompletionState::Completed : ShowCompletionState::Skipped);
    });
}

}  // namespace tallowin
