/*
 * Starts the publishing library, passes on requests for rewarded videos and decides at which
 * checkout an interstitial is due. InitAds subscribes to the library and to the save; each can
 * move the threshold in nextChecks, which TryShowInterstitial compares with the checkout count. A
 * rewarded request leaves its type and amount in fields, and the outcome callbacks read them back
 * to raise the matching event.
 */
#include "game/publishing/advertising_manager.h"

#include <algorithm>
#include <limits>

#include "consent/kav_usercentrics_manager.h"
#include "game/publishing/rewarded_type_name.h"
#include "game/save/data_saver.h"
#include "platform/settings.h"
#include "platform/truth_text.h"
#include "plumix/ads/ads_network_applovin_max_sdk.h"
#include "plumix/ads/ads_network_engine_ads.h"
#include "plumix/ads/plumix_ads_manager.h"
#include "plumix/plumix.h"

namespace tallowin {
namespace {

// Under the names by which the remote configuration knows them.
void RegisterAdNetworks(const Settings& settings) {
    AdsNetworkEngineAds::SetGameId(settings.GetString("video_ads_game_id"));
    AdsNetworkEngineAds::SetAdUnitId(AdsUnits::Interstitial, "Interstitial_Android");
    AdsNetworkEngineAds::SetAdUnitId(AdsUnits::Rewarded, "Rewarded_Android");
    AdsNetworkEngineAds::SetAdUnitId(AdsUnits::Banner, "Banner_Android");
    PlumixAdsManager::SetIdForAd("unity_ads", AdsNetworkEngineAds::kClassName);

    AdsNetworkApplovinMaxSdk::SetIdForAdUnit(AdsUnits::Interstitial, settings.GetString("mediation_interstitial_unit"));
    AdsNetworkApplovinMaxSdk::SetIdForAdUnit(AdsUnits::Rewarded, settings.GetString("mediation_rewarded_unit"));
    PlumixAdsManager::SetIdForAd("applovin_maxsdk", AdsNetworkApplovinMaxSdk::kClassName);
}

}  // namespace

int NextInterstitialCheckout(int checkouts, int interval) {
    // Avoids a division by zero. With a threshold of 0, no count from zero up is held back.
    if (interval == 0) return 0;
    // Whole division drops the remainder: 23 checkouts at an interval of 10 give (2 + 1) * 10 =
    // 30, and exactly 30 give 40. The 64-bit product can't overflow before the result is capped to
    // the int range.
    const std::int64_t next = (std::int64_t{checkouts} / interval + 1) * interval;
    return static_cast<int>(std::min<std::int64_t>(next, std::numeric_limits<int>::max()));
}

void AdvertisingManager::InitAds() {
    Plumix::SetIsAgeRestrictedUser(!KAV_Usercentrics_Manager::Instance().IsUserAdult());
    // Subscribed before Initialize, so that a completion raised during that call is not missed.
    Plumix::OnInitializationCompleted.Subscribe(*this, &AdvertisingManager::PlumixInited);
    Log::Info("Initiating Plumix");
    RegisterAdNetworks(Settings::Get());
    Plumix::Initialize(Settings::Get().GetString("app_key"), /*debugMode=*/false);
    DataSaver::OnDataLoaded.Subscribe(*this, &AdvertisingManager::SetNextChecks);
}

void AdvertisingManager::PlumixInited(bool success) {
    Log::Info("On Plumix Initialization Completed, success: {}", TruthText(success));
    // On failure, or without the key, the interval keeps the value it had.
    if (!success || !Plumix::HasMetadataKey(checksKey)) return;
    interstitalEveryCheckouts = Plumix::GetMetadataValue(checksKey, 0);
    SetNextChecks();
}

void AdvertisingManager::SetNextChecks() {
    const DataSaver& saver = DataSaver::Instance();
    // Until a save is loaded the count is taken as 0, so an interval of 10 gives a threshold of
    // 10.
    nextChecks = NextInterstitialCheckout(saver.IsDataLoaded() ? saver.GetCheckouts() : 0, interstitalEveryCheckouts);
}

void AdvertisingManager::ShowReawardedVideo(RewardedType type, int amount) {
    currentReward = amount;
    rewardedType = type;
    Log::Info("Showing rewarded video {} {}", NameOf(type), amount);

    // The video may end after this manager is gone, so each callback holds a Ref and tests it
    // before calling the member.
    const auto whileAlive = [self = Ref<AdvertisingManager>(*this)](void (AdvertisingManager::*outcome)()) {
        return [self, outcome] {
            if (self) std::invoke(outcome, *self);
        };
    };
    const bool accepted = PlumixAdsManager::ShowRewardedVideo(whileAlive(&AdvertisingManager::RewardedSuccess),
                                                              whileAlive(&AdvertisingManager::RewardedFailed));
    Log::Info("{}", accepted ? "Showing ad, mute audio here, etc." : "Ad wont show");
}

void AdvertisingManager::RewardedSuccess() {
    OnRewardedShown.Raise(rewardedType, currentReward);
}

void AdvertisingManager::RewardedFailed() {
    Log::Info("Rewarded video failed");
    OnRewardedFailure.Raise(rewardedType);
}

bool AdvertisingManager::TryShowInterstitial(int checkouts) {
    // The network is asked only once the threshold is reached. If nothing is shown, the threshold
    // stays and the next checkout tries again. After a success it is worked out from the saver's
    // count, not from this argument.
    if (checkouts < nextChecks || !TryShowInterstitial()) return false;
    SetNextChecks();
    return true;
}

bool AdvertisingManager::TryShowInterstitial() {
    return PlumixAdsManager::ShowInterstitial({}, {}, kInterstitialLocation);
}

}  // namespace tallowin
