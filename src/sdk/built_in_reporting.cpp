/*
 * Turns calls to the services into lines of the analytics log, each behind the switches of its own
 * service. Answers to callers come on the next frame, as they would from a service that takes
 * time.
 */
#include "sdk/built_in_reporting.h"

#include <fmt/format.h>

#include "sdk/analytics_log.h"
#include "sdk/later_frame.h"

namespace tallowin {

// Needs both Initialize and enabled submission, in either order. What arrives earlier is dropped,
// not kept for later.
void BuiltInAnalytics::Record(std::string_view kind, std::string_view text) const {
    if (initialized && submitting) AnalyticsLog::Append(kind, text);
}

void BuiltInAttribution::LoggingInstance::UpdatePostbackConversionValue(int value, const std::string& coarseLabel) {
    // A value of 3 with the label "low" is logged as "conversion 3 low".
    Record(fmt::format("conversion {} {}", value, coarseLabel));
}

void BuiltInAttribution::LoggingInstance::Record(std::string_view text) const {
    if (optedIn) AnalyticsLog::Append("attribution", text);
}

void BuiltInSocial::Initialize(std::function<void()> onComplete) {
    StartRoutine(OnNextFrame([this, onComplete] {
        initialized = true;
        if (onComplete) onComplete();
    }));
}

void BuiltInSocial::ActivateApp() {
    // Starts out limited and with logging off, so both settings must change before this writes a
    // line.
    if (logsAppEvents && !limited) AnalyticsLog::Append("social", "activate");
}

void BuiltInReview::RequestReviewFlow(std::function<void(const ReviewError&, const ReviewInfo&)> onDone) {
    StartRoutine(OnNextFrame([onDone] { onDone(std::nullopt, ReviewInfo{}); }));
}

void BuiltInReview::LaunchReviewFlow(const ReviewInfo& /*info*/, std::function<void(const ReviewError&)> onDone) {
    analytics->Record("review", "ask");
    StartRoutine(OnNextFrame([onDone] { onDone(std::nullopt); }));
}

}  // namespace tallowin
