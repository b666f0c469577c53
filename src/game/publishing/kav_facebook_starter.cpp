/*
 * Activates the social service, initializing it first where needed, both at the start and on each
 * later resume.
 */
#include "game/publishing/kav_facebook_starter.h"

#include "consent/consent_appliers.h"
#include "platform/log.h"
#include "sdk/social_service.h"

namespace tallowin {

void KavFacebookStarter::ConnectFB() {
    Log::Info("Facebook INIT");
    // Set when connecting begins, not when it succeeds; until then a resume does nothing.
    connectDone = true;
    // Consent is applied before the service initializes, and again in the callback before the app
    // is activated.
    FacebookConsent::PreInitializeUpdateConsent();
    SocialService& social = SocialService::Get();
    if (social.IsInitialized()) return social.ActivateApp();

    Log::Info("Initiating FB");
    social.Initialize([&social] {
        FacebookConsent::OnInitializeUpdateConsent();
        Log::Info("Activated FB properly!");
        social.ActivateApp();
    });
}

void KavFacebookStarter::OnPauseChanged(bool paused) {
    if (paused || !connectDone) return;
    SocialService& social = SocialService::Get();
    if (social.IsInitialized()) return social.ActivateApp();
    social.Initialize([&social] { social.ActivateApp(); });
}

}  // namespace tallowin
