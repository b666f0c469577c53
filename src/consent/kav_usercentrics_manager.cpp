/*
 * Decides whether the player is asked for consent, and carries the answer to the outside services.
 * Initialisation ends in InitializeCallback, which settles the matter alone, applies consents
 * given earlier, or asks for the age and then shows the banner. Answers come back through the
 * service's ConsentUpdated event: FetchConsents copies the statuses into consentApis,
 * FillKavStandardSdkConsents passes them to the appliers, and ConsentsChanged tells the game. The
 * declared age is kept in Preferences, where IsUserAdult reads it.
 */
#include "consent/kav_usercentrics_manager.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "consent/age_popup.h"
#include "consent/consent_appliers.h"
#include "consent/consent_log.h"
#include "engine/scene/scene_object.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "sdk/consent_regions.h"

namespace tallowin {
namespace {

constexpr std::string_view kLogPrefix = "[USERCENTRICS_KAV] ";

}  // namespace

void KAV_Usercentrics_Manager::OnCreated() {
    // The first manager stays; a second one removes itself and leaves the instance as it was.
    if (instance) return DestroyComponent();
    instance = this;
    if (!ageDeclarationPopup) ageDeclarationPopup = Object().FindInChildren<AgePopup>();
}

void KAV_Usercentrics_Manager::OnFirstFrame() {
    if (autoInitialize) StartInitialize();
}

void KAV_Usercentrics_Manager::StartInitialize() {
    // Subscribed before the start, so that no update raised during it is missed.
    SubscribeToOnConsentUpdated();
    // The callbacks can outlive this manager, so they hold a Ref and do nothing once it is gone.
    const Ref self(*this);
    ConsentService::Get().Initialize(
        [self](const ConsentReadyStatus* status) {
            if (self) self->InitializeCallback(status);
        },
        [self](const std::string& message) {
            if (self) self->InitializeErrorCallback(message);
        });
}

void KAV_Usercentrics_Manager::SubscribeToOnConsentUpdated() {
    // StartInitialize and ShowPrivacy both come here; a second subscription would apply each
    // update twice.
    if (onConsentChangedSubscribed) return;
    Log("SubscribeToOnConsentUpdated");
    onConsentChangedSubscribed = true;
    ConsentService::Get().ConsentUpdated.Subscribe(*this, &KAV_Usercentrics_Manager::OnConsentUpdated);
}

void KAV_Usercentrics_Manager::InitializeErrorCallback(const std::string& errorMessage) {
    Log("Error on AutoInitialize " + errorMessage);
    InitializeResult = InitializeResult::Error;
    InitializedWithError.Raise();
}

void KAV_Usercentrics_Manager::InitializeCallback(const ConsentReadyStatus* status) {
    Log("InitializeCallback status: " + (status ? UsercentricsReadyStatusToLog(*status) : ""));
    readyStatus = status ? std::optional(*status) : std::nullopt;
    InitializeResult = InitializeResult::Success;
    // A null status counts as no banner required. Past this line readyStatus is therefore set, and
    // the code below may dereference it.
    if (!ShowPrivacyIsRequired()) return DecideWithoutBanner();

    // Comes before the age question, whose starting age depends on it: 17 inside the EU and 14
    // elsewhere.
    UpdateIsEuPlayer();
    Log(fmt::format("InitializeCallback shouldCollectConsent: {}", TruthText(readyStatus->shouldCollectConsent)));
    // There is nothing new to ask, so the consents that the service already holds are applied.
    if (!readyStatus->shouldCollectConsent) return FetchConsents(/*notify=*/true);

    Log(fmt::format("InitializeCallback askAboutAge: {}", TruthText(ageCheck)));
    if (ageCheck) {
        AskAge(GetAdultAge(isEUPlayer));
    } else {
        ConsentService::Get().ShowFirstLayer();
    }
}

// A player who was never asked counts as an adult and accepts all; one who declared 12 is denied.
// This applies nothing itself; that waits for OnConsentUpdated.
void KAV_Usercentrics_Manager::DecideWithoutBanner() {
    // An age declared through the options holds even if the service has lost the denial that followed it.
    if (IsUserAdult()) {
        Log("InitializeCallback ShowPrivacyIsRequired is false, so accept all");
        ConsentService::Get().AcceptAll();
    } else {
        Log("InitializeCallback is child so deny all");
        ConsentService::Get().DenyAll();
    }
}

void KAV_Usercentrics_Manager::UpdateIsEuPlayer() {
    isEUPlayer = IsInEuropeanUnion(readyStatus->location.countryCode);
    Log(fmt::format("UpdateIsEuPlayer isEUPlayer: {}", TruthText(isEUPlayer)));
}

void KAV_Usercentrics_Manager::ShowPrivacy() {
    SubscribeToOnConsentUpdated();
    if (!ConsentService::Get().IsInitialized()) return StartInitialize();
    if (ageCheck) {
        // Starts from the age given last time, or from the adult limit if there is none.
        AskAge(HaveAgeDeclaration() ? GetAgeDeclaration() : GetAdultAge(isEUPlayer));
    } else {
        ConsentService::Get().ShowSecondLayer();
    }
}

void KAV_Usercentrics_Manager::AskAge(int startingAge) {
    ageDeclarationPopup->Show(startingAge, [self = Ref(*this)](int age) {
        if (self) self->OnAgeConfirmClick(age);
    });
}

void KAV_Usercentrics_Manager::OnAgeConfirmClick(int age) {
    Log(fmt::format("OnAgeConfirmClick age: {}", age));
    ageDeclarationPopup->Hide();
    // Saved before IsUserAdult, which reads the age back from Preferences. In the EU, 16 is denied
    // and 17 goes on to the banner; elsewhere the line runs between 13 and 14.
    RememberAge(age);
    if (IsUserAdult()) {
        Log("OnAgeConfirmClick is adult so show first layer");
        ConsentService::Get().ShowFirstLayer();
    } else {
        Log("OnAgeConfirmClick is child so deny all");
        ConsentService::Get().DenyAll();
    }
}

void KAV_Usercentrics_Manager::OnConsentUpdated() {
    Log("OnConsentUpdated");
    FetchConsents(/*notify=*/true);
}

void KAV_Usercentrics_Manager::FetchConsents(bool notify) {
    ApplyConsentsAndNotify(ConsentService::Get().GetConsents(), notify);
}

void KAV_Usercentrics_Manager::ApplyConsentsAndNotify(const std::vector<ServiceConsent>& consents, bool notify) {
    // The order matters: the appliers read what ApplyConsents has stored, and listeners to
    // ConsentsChanged find the services already told. With notify false, the new statuses go no
    // further than consentApis.
    ApplyConsents(consents);
    if (!notify) return;
    Log("notify ConsentsChanged");
    if (autoFillSdkConsents) FillKavStandardSdkConsents();
    ConsentsChanged.Raise();
}

// Matches by template id and takes the first status for each name, so a repeated id has no further
// effect. An entry that the service did not mention keeps its old IsConsent and is listed as not
// found.
void KAV_Usercentrics_Manager::ApplyConsents(const std::vector<ServiceConsent>& consents) {
    std::vector<std::string> found;
    const auto isFound = [&](const ConsentApi& api) { return std::ranges::find(found, api.Name) != found.end(); };

    for (const ServiceConsent& consent : consents) {
        for (ConsentApi& api : consentApis) {
            if (isFound(api) || api.TemplateId != consent.templateId) continue;
            Log(fmt::format("Apply consent for {} of templateId {} with status: {}", api.Name, api.TemplateId,
                            TruthText(consent.status)));
            api.SetConsent(consent.status);
            found.push_back(api.Name);
        }
    }

    std::vector<std::string> notFound;
    for (const ConsentApi& api : consentApis) {
        if (!isFound(api)) notFound.push_back(api.Name);
    }
    Log(fmt::format("Applied consent changes for {} APIs: {}\nNot found APIs {}: {}", found.size(),
                    fmt::join(found, ", "), notFound.size(), fmt::join(notFound, ", ")));
}

bool KAV_Usercentrics_Manager::GetConsent(std::string_view apiName, bool defaultValue) const {
    const auto api = std::ranges::find(consentApis, apiName, &ConsentApi::Name);
    // The default is for unknown names only. A listed API that has had no status yet returns its
    // initial false.
    if (api != consentApis.end()) return api->IsConsent;
    LogWarning(
        fmt::format("Not found consentApi with name {}, return default value {}", apiName, TruthText(defaultValue)));
    return defaultValue;
}

KAV_Usercentrics_Manager::StandardConsents KAV_Usercentrics_Manager::GetKavStandardSdkConsents() const {
    return {.attribution = GetConsent(TenjinId, false),
            .analytics = GetConsent(GameAnalyticsId, false),
            .adMediation = GetConsent(ApplovinId, false),
            .social = GetConsent(FacebookId, false),
            .videoAds = GetConsent(EngineAdsId, false)};
}

// Refusals are passed on as well, so a consent that is withdrawn reaches the services.
void KAV_Usercentrics_Manager::FillKavStandardSdkConsents() const {
    const bool adult = IsUserAdult();
    const StandardConsents consents = GetKavStandardSdkConsents();
    EngineAdsConsent::SetConsent(consents.videoAds, adult);
    ApplovinConsent::SetConsent(consents.adMediation, adult);
    FacebookConsent::SetConsent(consents.social, adult);
    GameAnalyticsConsent::SetConsent(consents.analytics, adult);
    TenjinConsent::SetConsent(consents.attribution, adult);
}

// A declared 15 is an adult at the limit of 14, but a child at 17.
bool KAV_Usercentrics_Manager::IsUserAdult() const {
    return !HaveAgeDeclaration() || GetAgeDeclaration() >= GetAdultAge(isEUPlayer);
}

bool KAV_Usercentrics_Manager::HaveAgeDeclaration() {
    return Preferences::Get().Has(kAgeKey);
}

int KAV_Usercentrics_Manager::GetAgeDeclaration() {
    // The fallback of 17 meets both limits, so it too reads as an adult.
    return Preferences::Get().GetInt(kAgeKey, EUPlayerAdultAge);
}

void KAV_Usercentrics_Manager::RememberAge(int age) {
    Preferences::Get().SetInt(kAgeKey, age);
    Log(fmt::format("Saved age declaration: {}", age));
}

bool KAV_Usercentrics_Manager::ShowPrivacyIsRequired() const {
    return readyStatus && readyStatus->geolocationRuleset.bannerRequiredAtLocation;
}

std::string KAV_Usercentrics_Manager::UsercentricsReadyStatusToLog(const ConsentReadyStatus& status) {
    std::vector<std::string> consents;
    for (const ServiceConsent& consent : status.consents) {
        consents.push_back(fmt::format("templateId: {} status: {}", consent.templateId, TruthText(consent.status)));
    }
    return fmt::format(
        "shouldCollectConsent: {}\n"
        "status.geolocationRuleset.activeSettingsId: {}\n"
        "status.geolocationRuleset.bannerRequiredAtLocation: {}\n"
        "status.location.countryCode: {}\n"
        "status.location.regionCode: {}\n"
        "status.consents: \n{}",
        TruthText(status.shouldCollectConsent), status.geolocationRuleset.activeSettingsId,
        TruthText(status.geolocationRuleset.bannerRequiredAtLocation), status.location.countryCode,
        status.location.regionCode, fmt::join(consents, "\n"));
}

void KAV_Usercentrics_Manager::Log(std::string_view text) {
    // A name before the double colon cannot mean a function, so this calls the platform's Log and
    // not this method again.
    if (instance && instance->debug) Log::Info("{}{}", kLogPrefix, text);
}

void KAV_Usercentrics_Manager::LogWarning(std::string_view text) {
    if (instance && instance->debug) Log::Warning("{}{}", kLogPrefix, text);
}

}  // namespace tallowin
