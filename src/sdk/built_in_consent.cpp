/*
 * Answers consent queries from the stored choice and moves the player between the banner and the
 * settings layer. Answers that are to be kept go through Choose, which stores them, closes both
 * views and announces the change a frame later.
 */
#include "sdk/built_in_consent.h"

#include "engine/ui/toggle.h"
#include "engine/ui/view.h"
#include "sdk/consent_regions.h"

namespace tallowin {
namespace {

constexpr const char* kSettingsId = "built_in";

}  // namespace

// With nothing to fetch, nothing can fail.
void BuiltInConsent::Initialize(ReadyCallback onReady, ErrorCallback /*onError*/) {
    StartRoutine(ReportReady(std::move(onReady)));
}

std::vector<ServiceConsent> BuiltInConsent::GetConsents() const {
    // A stored choice wins over `acceptedUnasked`, so AcceptAll cannot override a refusal that the
    // player has saved.
    return LoadConsentChoice().value_or(SameForEveryPurpose(acceptedUnasked));
}

void BuiltInConsent::AcceptAll() {
    acceptedUnasked = true;
    StartRoutine(ReportUpdate());
}

void BuiltInConsent::DenyAll() {
    // Stored, unlike AcceptAll, so it counts as an answer and ReportReady no longer asks for
    // consent.
    Choose(SameForEveryPurpose(false));
}

void BuiltInConsent::ShowFirstLayer() {
    settingsLayer->Hide();
    banner->Show();
}

void BuiltInConsent::ShowSecondLayer() {
    const ConsentChoice current = GetConsents();
    // Set anew at each opening, so flips that were never saved do not linger. Switches and
    // consents are paired by index.
    for (std::size_t i = 0; i < switches.size(); ++i) switches[i]->SetOn(current[i].status);
    banner->Hide();
    settingsLayer->Show();
}

void BuiltInConsent::OnAcceptAllClick() {
    Choose(SameForEveryPurpose(true));
}

void BuiltInConsent::OnSaveClick() {
    // Starting from the current consents keeps whatever has no switch.
    ConsentChoice choice = GetConsents();
    for (std::size_t i = 0; i < switches.size(); ++i) choice[i].status = switches[i]->IsOn();
    Choose(choice);
}

void BuiltInConsent::Choose(const ConsentChoice& choice) {
    // Stored before the update is reported, so that listeners who call GetConsents get the new
    // answer.
    StoreConsentChoice(choice);
    banner->Hide();
    settingsLayer->Hide();
    StartRoutine(ReportUpdate());
}

Routine BuiltInConsent::ReportReady(ReadyCallback onReady) {
    co_await NextFrame();
    // Set before the callback, which may ask IsInitialized.
    initialized = true;
    const bool bannerRequired = IsBannerRequiredIn(countryCode);
    const ConsentReadyStatus status{
        .shouldCollectConsent = bannerRequired && !LoadConsentChoice(),
        .geolocationRuleset = {.activeSettingsId = kSettingsId, .bannerRequiredAtLocation = bannerRequired},
        .location = {.countryCode = countryCode},
        .consents = GetConsents(),
    };
    // `status` lives in this routine, so the callback must copy what it wants to keep.
    onReady(&status);
}

Routine BuiltInConsent::ReportUpdate() {
    co_await NextFrame();
    ConsentUpdated.Raise();
}

}  // namespace tallowin
