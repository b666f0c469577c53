/*
 * Sends gameplay events to the analytics service and conversion values to the attribution service.
 * Most reports end in ReportCustomEvent; ReportCheckout also sends a progression event directly,
 * and ReportCV goes through UpdateConversionValue instead. The report methods are static and need
 * no manager instance, while Initialize and the resume handler share the inited flag.
 */
#include "game/publishing/analytics_manager.h"

#include "consent/consent_appliers.h"
#include "game/publishing/kav_facebook_starter.h"
#include "game/publishing/rewarded_type_name.h"
#include "game/save/data_saver.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "sdk/analytics_service.h"
#include "sdk/attribution_service.h"

namespace tallowin {
namespace {

constexpr int kHighestRoutineConversion = 1;
// Both bounds belong to the higher band: 15 is low, 16 to 29 medium, and 30 and above high.
constexpr int kLowestMediumConversion = 16;
constexpr int kLowestHighConversion = 30;

}  // namespace

void AnalyticsManager::Initialize() {
    // The keys have to be set before TenjinConnect below, and before inited lets a resume connect.
    TenjinConsent::SetKeys(TenjinAndroidKey(), TenjinIosKey());
    inited = true;
    AnalyticsService::Get().Initialize();
    if (needTenjin) TenjinConsent::TenjinConnect();
    FacebookStarter->ConnectFB();
}

void AnalyticsManager::OnPauseChanged(bool paused) {
    // Connects again on each resume, but not before Initialize has run, since until then no keys
    // are set.
    if (!paused && inited && needTenjin) TenjinConsent::TenjinConnect();
}

void AnalyticsManager::ReportTutorial(int step) {
    ReportCustomEvent(fmt::format("{}{}", tutorial, step));
}

void AnalyticsManager::ReportCustomEvent(const std::string& name) {
    // Without a service the event is dropped, not queued.
    if (AnalyticsService* analytics = AnalyticsService::TryGet()) analytics->NewDesignEvent(name);
}

void AnalyticsManager::ReportDayStart(int day) {
    ReportCounted(newDay, day);
}

void AnalyticsManager::ReportCheckout(int n) {
    AnalyticsService* analytics = AnalyticsService::TryGet();
    // Checkout 30 sends this progression event, then the numbered and the bare design event;
    // checkout 31 sends only the bare one.
    if (analytics && n <= maxNumber) analytics->NewProgressionStartEvent(fmt::format("{}{}", checkout, n));
    ReportCounted(checkout, n);
}

void AnalyticsManager::ReportProductOrder(int n) {
    ReportCounted(productOrder, n);
}

void AnalyticsManager::ReportFurnitureOrder(int n) {
    ReportCounted(furniture_order, n);
}

void AnalyticsManager::ReportRewardedStarted(RewardedType type) {
    ReportCustomEvent(fmt::format("{}{}", rewardedStart, NameOf(type)));
}

void AnalyticsManager::ReportCounted(const char* prefix, int number) {
    // The cap keeps the set of event names bounded, while the bare event still counts every
    // occurrence: day 31 sends just "DAY_".
    if (number <= maxNumber) ReportCustomEvent(fmt::format("{}{}", prefix, number));
    ReportCustomEvent(prefix);
}

void AnalyticsManager::ReportCV(int value, bool always) {
    DataSaver& saver = DataSaver::Instance();
    // Once a higher value is saved, a routine report neither sends nor saves anything.
    if (!always && saver.GetConversionValue() > kHighestRoutineConversion) return;
    UpdateConversionValue(value);
    // The value goes to the save even if there was no attribution instance to send it to.
    saver.SetConversionValue(value, always);
}

void AnalyticsManager::UpdateConversionValue(int value) {
    AttributionInstance* attribution = needTenjin ? TenjinConsent::GetTenjinInstance() : nullptr;
    if (!attribution) return;
    const std::string label = GetCoarsVelue(value);
    Log::Info("Updating Conversion V: {} {}", value, label);
    attribution->UpdatePostbackConversionValue(value, label);
}

std::string AnalyticsManager::GetCoarsVelue(int value) {
    if (value < kLowestMediumConversion) return coarseLabels[0];
    return coarseLabels[value < kLowestHighConversion ? 1 : 2];
}

std::string AnalyticsManager::TenjinAndroidKey() {
    return Settings::Get().GetString("attribution_android_key");
}

std::string AnalyticsManager::TenjinIosKey() {
    return Settings::Get().GetString("attribution_ios_key");
}

std::string AnalyticsManager::GetTenjinSDKKey() {
    return TenjinConsent::GetSDKKey();
}

}  // namespace tallowin
