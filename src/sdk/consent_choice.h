// What the player can consent to, and the answer as it is kept in the preferences.
#pragma once

#include <optional>
#include <vector>

#include "sdk/consent_service.h"

namespace tallowin {

// A service as the player sees it: by what it is for.
struct ConsentPurpose {
    const char* templateId;
    const char* switchName;
    const char* emblem;
    const char* titleKey;
    const char* descriptionKey;
};

inline constexpr ConsentPurpose kConsentPurposes[] = {
    {ConsentTemplates::kAnalytics, "consent_analytics", "📊", "CONSENT_ANALYTICS", "CONSENT_ANALYTICS_INFO"},
    {ConsentTemplates::kAttribution, "consent_attribution", "🧭", "CONSENT_ATTRIBUTION", "CONSENT_ATTRIBUTION_INFO"},
    {ConsentTemplates::kSocial, "consent_social", "👋", "CONSENT_SOCIAL", "CONSENT_SOCIAL_INFO"},
    {ConsentTemplates::kVideoAds, "consent_video_ads", "🎬", "CONSENT_VIDEO_ADS", "CONSENT_VIDEO_ADS_INFO"},
    {ConsentTemplates::kAdMediation, "consent_other_ads", "📣", "CONSENT_OTHER_ADS", "CONSENT_OTHER_ADS_INFO"},
};

inline constexpr const char* kConsentChoiceKey = "consent_choice";

// One consent for each purpose, in their order.
using ConsentChoice = std::vector<ServiceConsent>;

ConsentChoice SameForEveryPurpose(bool status);
// None unless the stored choice answers yes or no for every purpose.
std::optional<ConsentChoice> LoadConsentChoice();
void StoreConsentChoice(const ConsentChoice& choice);

}  // namespace tallowin
