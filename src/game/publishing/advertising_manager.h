// The game's side of advertising: it starts the publishing library with the game's two ad networks, shows rewarded
// videos, and says how they ended. The game manager pays.
#pragma once

#include <string>

#include "engine/scene/event.h"
#include "game/core/rewarded_type.h"
#include "game/core/singleton.h"

namespace tallowin {

// The next multiple of the interval above the count; 0 for an interval of 0.
int NextInterstitialCheckout(int checkouts, int interval);

class AdvertisingManager : public Singleton<AdvertisingManager> {
public:
    static constexpr const char* kInterstitialLocation = "gameover";

    // With the amount.
    Event<RewardedType, int> OnRewardedShown;
    Event<RewardedType> OnRewardedFailure;

    int interstitalEveryCheckouts = 10;
    int nextChecks = 10;
    std::string checksKey = "checkouts_for_interstitial";

    // Once, when the consent flow has first reported.
    void InitAds();
    // One video is pending at a time: a new request takes the place of the last.
    void ShowReawardedVideo(RewardedType type, int amount);
    bool TryShowInterstitial(int checkouts);
    bool TryShowInterstitial();

private:
    void PlumixInited(bool success);
    void SetNextChecks();
    void RewardedSuccess();
    void RewardedFailed();

    int currentReward = 0;
    RewardedType rewardedType = RewardedType::SPEED_UP_DEILIVERY;
};

}  // namespace tallowin
