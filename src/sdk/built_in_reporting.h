// The analytics, attribution, social and review services that need no network. Each writes what it is told to the
// analytics log, and nothing at all until it has been given the player's consent.
#pragma once

#include "engine/scene/component.h"
#include "sdk/analytics_service.h"
#include "sdk/attribution_service.h"
#include "sdk/review_service.h"
#include "sdk/social_service.h"

namespace tallowin {

class BuiltInAnalytics final : public Component, public AnalyticsService {
public:
    void Initialize() override { initialized = true; }
    void SetEventSubmissionEnabled(bool value) override { submitting = value; }
    void NewDesignEvent(const std::string& name) override { Record("analytics", name); }
    void NewProgressionStartEvent(const std::string& name) override { Record("progression", name); }

    void Record(std::string_view kind, std::string_view text) const;

private:
    bool initialized = false;
    bool submitting = false;
};

class BuiltInAttribution final : public Component, public AttributionService {
public:
    // One for every key, which is never written down.
    AttributionInstance& GetInstance(const std::string& /*key*/) override { return instance; }

private:
    class LoggingInstance final : public AttributionInstance {
    public:
        void OptIn() override { optedIn = true; }
        void OptOut() override { optedIn = false; }
        // Empty by design, both: no fact about the device is collected in the first place.
        void OptOutParams(const std::vector<std::string>& /*params*/) override {}
        void SetAppStoreType(AppStoreType /*type*/) override {}
        void Connect() override { Record("connect"); }
        void UpdatePostbackConversionValue(int value, const std::string& coarseLabel) override;

    private:
        void Record(std::string_view text) const;

        bool optedIn = false;
    };

    LoggingInstance instance;
};

class BuiltInSocial final : public Component, public SocialService {
public:
    void Initialize(std::function<void()> onComplete) override;
    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override;

    void SetLimitAppEventUsage(bool value) override { limited = value; }
    // Empty by design: there is no advertiser to track for.
    void SetAdvertiserTrackingEnabled(bool /*value*/) override {}
    void SetAutoLogAppEventsEnabled(bool value) override { logsAppEvents = value; }

private:
    bool initialized = false;
    bool limited = true;
    bool logsAppEvents = false;
};

// With no store to ask in, it only notes the request. It has no consent switch of its own, and obeys the analytics'.
class BuiltInReview final : public Component, public ReviewService {
public:
    Ref<BuiltInAnalytics> analytics;

    void RequestReviewFlow(std::function<void(const ReviewError&, const ReviewInfo&)> onDone) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(const ReviewError&)> onDone) override;
};

}  // namespace tallowin
