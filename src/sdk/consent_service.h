// The consent-management service: it knows where the player is, asks for consent and keeps the answer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "platform/service.h"

namespace tallowin {

// The ids under which the consent service knows the other services.
struct ConsentTemplates {
    static constexpr const char* kAttribution = "WXVxDxvlr";
    static constexpr const char* kAnalytics = "oLLagemPu";
    static constexpr const char* kAdMediation = "kNfdWCnW9";
    static constexpr const char* kSocial = "xpz1POQ_m";
    static constexpr const char* kVideoAds = "pbx20X65S";
};

struct ServiceConsent {
    std::string templateId;
    bool status = false;
};

struct ConsentReadyStatus {
    struct GeolocationRuleset {
        std::string activeSettingsId;
        bool bannerRequiredAtLocation = false;
    };
    // Either code is empty when it is unknown.
    struct Location {
        std::string countryCode;
        std::string regionCode;
    };

    bool shouldCollectConsent = false;
    GeolocationRuleset geolocationRuleset;
    Location location;
    std::vector<ServiceConsent> consents;
};

class ConsentService : public Service<ConsentService> {
public:
    // The status may be null.
    using ReadyCallback = std::function<void(const ConsentReadyStatus* status)>;
    using ErrorCallback = std::function<void(const std::string& message)>;

    virtual ~ConsentService() = default;

    // Follows every AcceptAll, every DenyAll and every choice in either layer: the game's start waits for it.
    Event<> ConsentUpdated;

    // Ends in exactly one of the two callbacks.
    virtual void Initialize(ReadyCallback onReady, ErrorCallback onError) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::vector<ServiceConsent> GetConsents() const = 0;

    // On the player's behalf, so whatever has been expressly denied stays denied.
    virtual void AcceptAll() = 0;
    // Counts as the player's own choice.
    virtual void DenyAll() = 0;
    // The banner.
    virtual void ShowFirstLayer() = 0;
    // The settings, service by service.
    virtual void ShowSecondLayer() = 0;
};

}  // namespace tallowin
