// Tells the analytics and attribution services how the game is played. Nothing waits for an answer, and it is the
// services that hold events back where the player has not consented.
#pragma once

#include <string>

#include "game/core/rewarded_type.h"
#include "game/core/singleton.h"

namespace tallowin {

class KavFacebookStarter;

class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    static constexpr const char* coarseLabels[] = {"low", "medium", "high"};
    static constexpr const char* checkout = "CHECKOUT_";
    static constexpr const char* productOrder = "PRODUCT_ORDER_";
    static constexpr const char* furniture_order = "FURNITURE_ORDER_";
    static constexpr const char* rewardedStart = "REWARDED_";
    static constexpr const char* premiumSpeedUp = "PREMIUM_SPPED_UP";
    static constexpr const char* premiumSetPrice = "PREMIUM_SET_PRICE";
    static constexpr const char* newDay = "DAY_";
    static constexpr const char* tutorial = "TUTORIAL_";
    static constexpr const char* license = "LICENSE_";
    static constexpr const char* enlargement = "ENLARGEMENT_";
    // The highest number that is sent in a numbered event.
    static constexpr int maxNumber = 30;
    static constexpr bool lastConsent = true;
    static constexpr bool needTenjin = true;

    Ref<KavFacebookStarter> FacebookStarter;

    // Once, when the consent flow has first reported.
    void Initialize();

    static void ReportTutorial(int step);
    static void ReportCustomEvent(const std::string& name);
    // These four send the numbered event, and then the bare one.
    static void ReportDayStart(int day);
    static void ReportCheckout(int n);
    static void ReportProductOrder(int n);
    static void ReportFurnitureOrder(int n);
    static void ReportRewardedStarted(RewardedType type);
    // Empty by design: interstitials are not counted.
    static void ReportInterstitial() {}

    // Unless `always`, only while the saved value is at most 1.
    static void ReportCV(int value, bool always);
    static std::string GetCoarsVelue(int value);
    static std::string TenjinAndroidKey();
    static std::string TenjinIosKey();
    static std::string GetTenjinSDKKey();

    void OnPauseChanged(bool paused) override;

private:
    static void ReportCounted(const char* prefix, int number);
    static void UpdateConversionValue(int value);

    bool inited = false;
};

}  // namespace tallowin
