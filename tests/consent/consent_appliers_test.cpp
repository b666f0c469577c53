/*
 * Checks what the consent appliers pass on to the video-ads, mediation, social, analytics and
 * attribution services, using strict mocks that fail on a call nobody expected. A decision enters
 * through the manager's consent list or straight through the static consent classes, and leaves as
 * calls on the mocks. The expectations set here share one sequence, so order counts across
 * services as well as within one. Restart ends what the static classes remember, and two tests
 * rely on that.
 */
#include "consent/consent_appliers.h"

#include "consent/kav_usercentrics_manager.h"
#include "support/engine_test.h"
#include "support/mock_services.h"

namespace tallowin {
namespace {

using namespace testing;

class ConsentAppliersTest : public EngineTest {
protected:
    // The instance is fetched with the first key, and the opt-in or opt-out must come before
    // Connect, so that no connection runs ahead of the decision.
    void ExpectConnection(bool consent) {
        EXPECT_CALL(attribution, GetInstance("key")).WillOnce(ReturnRef(instance));
        ExpectOpting(consent);
        EXPECT_CALL(instance, SetAppStoreType(AppStoreType::googleplay));
        EXPECT_CALL(instance, OptOutParams(ElementsAre("imei")));
        EXPECT_CALL(instance, Connect());
    }
    void ExpectOpting(bool consent) {
        if (consent) {
            EXPECT_CALL(instance, OptIn());
        } else {
            EXPECT_CALL(instance, OptOut());
        }
    }

    StrictMock<MockVideoAds> videoAds;
    StrictMock<MockAdMediation> mediation;
    StrictMock<MockSocial> social;
    StrictMock<MockAnalytics> analytics;
    StrictMock<MockAttribution> attribution;
    StrictMock<MockAttributionInstance> instance;
    // Has to exist before the first expectation is set; as a member it orders whatever a test body
    // expects.
    InSequence inOrder;
};

// Grants one service per round, so that a grant leaking to another applier shows. In the Applovin
// round mediation hears consent true and do-not-sell false, while the other four hear a refusal.
TEST_F(ConsentAppliersTest, EachServiceGetsItsOwnConsentInOrder) {
    auto& manager = NewObject().Add<KAV_Usercentrics_Manager>();
    ExpectConnection(false);
    TenjinConsent::SetKeys("key", "other key");
    TenjinConsent::TenjinConnect();

    for (const std::string granted : {"UnityAds", "Applovin", "Facebook", "GameAnalytics", "Tenjin"}) {
        SCOPED_TRACE(granted);
        for (ConsentApi& api : manager.consentApis) api.SetConsent(api.Name == granted);
        const bool adult = granted != "Facebook";
        manager.RememberAge(adult ? 40 : 8);

        using Value = VideoAdsMetaData::Value;
        const Value consent = granted == "UnityAds" ? "true" : "false";
        // A variant compares type as well as value: an adult is sent as the text "true", a child
        // as the boolean false, and neither matches its counterpart of the other type.
        const Value overAge = adult ? Value("true") : Value(false);
        EXPECT_CALL(videoAds, SetMetaData(VideoAdsMetaData{"gdpr", {{"consent", consent}}}));
        EXPECT_CALL(videoAds,
                    SetMetaData(VideoAdsMetaData{"privacy", {{"consent", consent}, {"useroveragelimit", overAge}}}));
        EXPECT_CALL(mediation, SetHasUserConsent(granted == "Applovin"));
        EXPECT_CALL(mediation, SetDoNotSell(granted != "Applovin"));
        EXPECT_CALL(social, SetLimitAppEventUsage(granted != "Facebook"));
        EXPECT_CALL(social, IsInitialized()).WillOnce(Return(true));
        EXPECT_CALL(social, SetAdvertiserTrackingEnabled(granted == "Facebook"));
        EXPECT_CALL(social, SetAutoLogAppEventsEnabled(granted == "Facebook"));
        EXPECT_CALL(analytics, SetEventSubmissionEnabled(granted == "GameAnalytics"));
        ExpectOpting(granted == "Tenjin");
        EXPECT_CALL(instance, OptOutParams(ElementsAre("imei")));
        manager.FillKavStandardSdkConsents();
    }
}

TEST_F(ConsentAppliersTest, TheSocialConsentWaitsForItsServiceSurvivesItsFailureAndEndsWithTheGame) {
    EXPECT_CALL(social, SetLimitAppEventUsage(false));
    EXPECT_CALL(social, IsInitialized()).WillOnce(Return(false));
    FacebookConsent::SetConsent(true, true);

    // The usage limit went out at once; the two settings that need an initialised service follow
    // only now. The first one throws, which must end up in the log and not in the caller.
    EXPECT_CALL(social, IsInitialized()).WillOnce(Return(true));
    EXPECT_CALL(social, SetAdvertiserTrackingEnabled(true)).WillOnce(Throw(std::runtime_error("out of order")));
    FacebookConsent::OnInitializeUpdateConsent();
    EXPECT_THAT(logLines, Contains(HasSubstr("out of order")));

    Restart();
    EXPECT_CALL(social, SetLimitAppEventUsage(true));
    FacebookConsent::PreInitializeUpdateConsent();
}

TEST_F(ConsentAppliersTest, AttributionNeedsAKeyAppliesAnEarlierConsentAndEndsWithTheGame) {
    TenjinConsent::SetConsent(true, true);
    TenjinConsent::TenjinConnect([] { ADD_FAILURE() << "connected without a key"; });

    ExpectConnection(true);
    TenjinConsent::SetKeys("key", "other key");
    EXPECT_EQ(TenjinConsent::GetTenjinInstance(), &instance);
    // GetInstance is expected once, so the second call must return the instance already held.
    EXPECT_EQ(TenjinConsent::GetTenjinInstance(), &instance);

    Restart();
    EXPECT_EQ(TenjinConsent::GetTenjinInstance(), nullptr);
    // The opt-in given before the restart is forgotten, hence the opt-out.
    ExpectConnection(false);
    TenjinConsent::SetKeys("key", "other key");
    bool connected = false;
    TenjinConsent::TenjinConnect([&] { connected = true; });
    EXPECT_TRUE(connected);
}

}  // namespace
}  // namespace tallowin
