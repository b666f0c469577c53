/*
 * Turns a yes or no for each service into the settings calls that its SDK takes. Each SetConsent
 * logs first and then reaches for its service; where that is absent, nothing is passed on. The
 * social and attribution appliers also keep the answer in a Remembered state, because those
 * services may start later and then have it applied by PreInitializeUpdateConsent,
 * OnInitializeUpdateConsent or TenjinConnect.
 */
#include "consent/consent_appliers.h"

#include "consent/consent_log.h"
#include "consent/kav_usercentrics_manager.h"
#include "platform/log.h"
#include "sdk/ad_mediation_service.h"
#include "sdk/analytics_service.h"
#include "sdk/attribution_service.h"
#include "sdk/remembered.h"
#include "sdk/social_service.h"
#include "sdk/video_ads_service.h"

namespace tallowin {
namespace {

using Manager = KAV_Usercentrics_Manager;

#ifdef __IPHONE_OS_VERSION_MIN_REQUIRED
constexpr bool kOnIPhone = true;
#else
constexpr bool kOnIPhone = false;
#endif

struct SocialState final : Component {
    bool consent = false;
    bool isAdult = false;
};

// The consent starts out false, so a connection made before SetConsent opts out. The instance
// stays unset until TenjinConnect finds both a key and the service.
struct AttributionState final : Component {
    std::string androidKey;
    std::string iosKey;
    Ref<AttributionInstance> tenjinInstance;
    bool consent = false;
    bool adult = false;
    std::vector<std::string> optOutParams{"imei"};
};

void OptInOrOut(AttributionInstance& instance, bool consent) {
    if (consent) {
        instance.OptIn();
    } else {
        instance.OptOut();
    }
}

}  // namespace

void EngineAdsConsent::SetConsent(bool value, bool isAdultUser) {
    LogSetConsent(Manager::EngineAdsId, value, isAdultUser);
    VideoAdsService* videoAds = VideoAdsService::TryGet();
    if (!videoAds) return;

    using Value = VideoAdsMetaData::Value;
    const Value consent = value ? "true" : "false";
    // A text for an adult, but a truth value for a child.
    const Value overAgeLimit = isAdultUser ? Value("true") : Value(false);
    videoAds->SetMetaData({"gdpr", {{"consent", consent}}});
    videoAds->SetMetaData({"privacy", {{"consent", consent}, {"useroveragelimit", overAgeLimit}}});
}

void ApplovinConsent::SetConsent(bool value, bool isAdultUser) {
    LogSetConsent(Manager::ApplovinId, value, isAdultUser);
    if (AdMediationService* mediation = AdMediationService::TryGet()) {
        mediation->SetHasUserConsent(value);
        // The opposite flag: a consent of true gives do-not-sell false, and a refusal gives true.
        mediation->SetDoNotSell(!value);
    }
}

void FacebookConsent::SetConsent(bool value, bool isAdultUser) {
    LogSetConsent(Manager::FacebookId, value, isAdultUser);
    // Stored before the two updates below, which take no arguments and read the consent from here.
    auto& state = Remembered<SocialState>();
    state.consent = value;
    state.isAdult = isAdultUser;
    PreInitializeUpdateConsent();
    OnInitializeUpdateConsent();
}

void FacebookConsent::PreInitializeUpdateConsent() {
    if (SocialService* social = SocialService::TryGet()) {
        // A limit is the reverse of a consent. Until SetConsent has run, the remembered false
        // means that usage is limited.
        social->SetLimitAppEventUsage(!Remembered<SocialState>().consent);
    }
}

void FacebookConsent::OnInitializeUpdateConsent() {
    SocialService* social = SocialService::TryGet();
    // Too early for the two settings below; the remembered consent reaches them when this is
    // called again after initialisation.
    if (!social || !social->IsInitialized()) return;
    const bool consent = Remembered<SocialState>().consent;
    // Caught here so that a failure does not stop FillKavStandardSdkConsents, which still has the
    // analytics and attribution services to tell after this one.
    try {
        social->SetAdvertiserTrackingEnabled(consent);
        social->SetAutoLogAppEventsEnabled(consent);
    } catch (const std::exception& error) {
        Log::Error("The social service did not take the consent: {}", error.what());
    }
}

void GameAnalyticsConsent::SetConsent(bool value, bool isAdultUser) {
    LogSetConsent(Manager::GameAnalyticsId, value, isAdultUser);
    if (AnalyticsService* analytics = AnalyticsService::TryGet()) analytics->SetEventSubmissionEnabled(value);
}

void TenjinConsent::SetConsent(bool value, bool isAdultUser) {
    LogSetConsent(Manager::TenjinId, value, isAdultUser);
    auto& state = Remembered<AttributionState>();
    state.consent = value;
    state.adult = isAdultUser;
    UpdateConsent();
}

void TenjinConsent::UpdateConsent() {
    const auto& state = Remembered<AttributionState>();
    // Not connected yet: TenjinConnect will read the same remembered consent.
    if (!state.tenjinInstance) return;
    OptInOrOut(*state.tenjinInstance, state.consent);
    state.tenjinInstance->OptOutParams(state.optOutParams);
}

void TenjinConsent::SetKeys(std::string android, std::string ios) {
    auto& state = Remembered<AttributionState>();
    state.androidKey = std::move(android);
    state.iosKey = std::move(ios);
}

std::string TenjinConsent::GetSDKKey() {
    const auto& state = Remembered<AttributionState>();
    return kOnIPhone ? state.iosKey : state.androidKey;
}

void TenjinConsent::TenjinConnect(const std::function<void()>& onConnect) {
    const std::string key = GetSDKKey();
    AttributionService* attribution = AttributionService::TryGet();
    // When this gives up, onConnect is not called either.
    if (key.empty() || !attribution) return;

    auto& state = Remembered<AttributionState>();
    AttributionInstance& instance = attribution->GetInstance(key);
    state.tenjinInstance = instance;
    // The choice and the opted-out parameters are set ahead of Connect, so that the connection is
    // made under them.
    OptInOrOut(instance, state.consent);
    instance.SetAppStoreType(kOnIPhone ? AppStoreType::other : AppStoreType::googleplay);
    instance.OptOutParams(state.optOutParams);
    instance.Connect();
    if (onConnect) onConnect();
    Manager::Log("Tenjin TenjinConnect via TenjinConsent");
}

AttributionInstance* TenjinConsent::GetTenjinInstance() {
    const auto& state = Remembered<AttributionState>();
    // While there is no instance, each call tries again. The state is held by reference, so the
    // return below sees what TenjinConnect has stored.
    if (!state.tenjinInstance) TenjinConnect();
    return state.tenjinInstance.Get();
}

}  // namespace tallowin
