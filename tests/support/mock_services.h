// Stand-ins for the outside services that record what is asked of them.
#pragma once

#include <gmock/gmock.h>

#include "sdk/ad_mediation_service.h"
#include "sdk/analytics_service.h"
#include "sdk/attribution_service.h"
#include "sdk/social_service.h"
#include "sdk/video_ads_service.h"

namespace tallowin {

// A listener handed to Initialize, Load or Show hears nothing by itself: a test that needs an
// outcome must give the method an action that calls the listener.
struct MockVideoAds : VideoAdsService {
    MOCK_METHOD(void, Initialize, (const std::string&, bool, VideoAdsInitializationListener&), (override));
    MOCK_METHOD(void, Load, (const std::string&, VideoAdsLoadListener&), (override));
    MOCK_METHOD(void, Show, (const std::string&, VideoAdsShowListener&), (override));
    // False until a test sets an action, even after Show, since the mock links no call to another.
    MOCK_METHOD(bool, IsShowing, (), (const, override));
    MOCK_METHOD(void, SetMetaData, (const VideoAdsMetaData&), (override));
};

struct MockAdMediation : AdMediationService {
    MOCK_METHOD(void, Initialize, (), (override));
    MOCK_METHOD(void, SetHasUserConsent, (bool), (override));
    MOCK_METHOD(void, SetDoNotSell, (bool), (override));
    // Without an action this gives false, whatever LoadInterstitial was asked before, and
    // IsRewardedAdReady does likewise. A test that needs a ready ad sets the answer with ON_CALL
    // or EXPECT_CALL.
    MOCK_METHOD(bool, IsInterstitialReady, (const std::string&), (const, override));
    MOCK_METHOD(void, LoadInterstitial, (const std::string&), (override));
    MOCK_METHOD(void, ShowInterstitial, (const std::string&), (override));
    MOCK_METHOD(bool, IsRewardedAdReady, (const std::string&), (const, override));
    MOCK_METHOD(void, LoadRewardedAd, (const std::string&), (override));
    MOCK_METHOD(void, ShowRewardedAd, (const std::string&), (override));
    MOCK_METHOD(void, CreateBanner, (const std::string&, BannerPosition), (override));
    MOCK_METHOD(void, SetBannerBackgroundColor, (const std::string&, Color), (override));
    MOCK_METHOD(void, ShowBanner, (const std::string&), (override));
    MOCK_METHOD(void, HideBanner, (const std::string&), (override));
    MOCK_METHOD(void, DestroyBanner, (const std::string&), (override));
};

struct MockAnalytics : AnalyticsService {
    MOCK_METHOD(void, Initialize, (), (override));
    MOCK_METHOD(void, SetEventSubmissionEnabled, (bool), (override));
    // Once a test expects one string here, a call with another that no expectation matches fails
    // it; with no expectation at all, a plain mock merely warns.
    MOCK_METHOD(void, NewDesignEvent, (const std::string&), (override));
    MOCK_METHOD(void, NewProgressionStartEvent, (const std::string&), (override));
};

struct MockAttributionInstance : AttributionInstance {
    MOCK_METHOD(void, OptIn, (), (override));
    MOCK_METHOD(void, OptOut, (), (override));
    MOCK_METHOD(void, OptOutParams, (const std::vector<std::string>&), (override));
    MOCK_METHOD(void, SetAppStoreType, (AppStoreType), (override));
    MOCK_METHOD(void, Connect, (), (override));
    MOCK_METHOD(void, UpdatePostbackConversionValue, (int, const std::string&), (override));
};

struct MockAttribution : AttributionService {
    // gMock has no default value for a returned reference, so a test must set an action, such as
    // ReturnRef to a MockAttributionInstance, before this is called, and that instance must
    // outlive its use.
    MOCK_METHOD(AttributionInstance&, GetInstance, (const std::string&), (override));
};

struct MockSocial : SocialService {
    // The callback runs only if the test's action invokes it, and IsInitialized needs an action of
    // its own to turn true.
    MOCK_METHOD(void, Initialize, (std::function<void()>), (override));
    MOCK_METHOD(bool, IsInitialized, (), (const, override));
    MOCK_METHOD(void, ActivateApp, (), (override));
    MOCK_METHOD(void, SetLimitAppEventUsage, (bool), (override));
    MOCK_METHOD(void, SetAdvertiserTrackingEnabled, (bool), (override));
    MOCK_METHOD(void, SetAutoLogAppEventsEnabled, (bool), (override));
};

}  // namespace tallowin
