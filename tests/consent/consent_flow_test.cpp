/*
 * Plays the consent dialogs as a player would, by tapping widgets, and checks which services end
 * up granted and how often a change is announced. Each run starts through StartIn, which restarts
 * the game in a given country and builds the consent canvas; the answer and the declared age live
 * on from one run to the next. The last test swaps the real consent service for a scripted one, to
 * reach a failed start and the retry after it.
 */
#include "consent/consent_prefab.h"
#include "consent/kav_usercentrics_manager.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "sdk/consent_choice.h"
#include "support/ui_test.h"

namespace tallowin {
namespace {

using Manager = KAV_Usercentrics_Manager;
using testing::ElementsAre;
using testing::IsEmpty;

// The order is that of the manager's consentApis, which Granted keeps.
const auto kEverything = ElementsAre("Tenjin", "GameAnalytics", "Applovin", "Facebook", "UnityAds");

class ConsentFlowTest : public UiTest {
protected:
    // Game time given to the dialogs after a start or a tap before a test looks at them.
    static constexpr double kSettleTime = 0.4;

    // Subscribed once per test, and the counting goes on across restarts.
    ConsentFlowTest() {
        Manager::ConsentsChanged.Subscribe(lifetime, [this] { ++changes; });
        Manager::InitializedWithError.Subscribe(lifetime, [this] { ++failures; });
    }

    // The country has to be set before the restart that reads it. The count of changes is cleared
    // after the restart and before the canvas is built, so it covers the new run alone, including
    // a change announced during its start.
    void StartIn(std::string country) {
        systemCountry = std::move(country);
        Restart();
        changes = 0;
        BuildConsent(NewObject());
        RunFor(kSettleTime);
    }
    void OpenPrivacy() {
        Manager::Instance().ShowPrivacy();
        RunFor(kSettleTime);
    }

    static SceneObject& Named(std::string_view name) { return Scene::Get().FindObject("consent_canvas")->Child(name); }
    static bool Offers(std::string_view name) { return Widget::Of(Named(name)).CanBeTapped(); }
    static std::string ShownAge() { return Named("age_figure").FindInChildren<Label>()->GetText(); }

    // The assertion leaves this helper before an empty tap point could be dereferenced, but the
    // calling test carries on.
    void TapOn(std::string_view name) {
        ASSERT_TRUE(Offers(name)) << name;
        Tap(*Widget::Of(Named(name)).TapPoint());
        RunFor(kSettleTime);
    }
    // Taps the slider at the spot that stands for the age, without confirming it.
    void SlideTo(float age) { Tap(Named("age_slider").Get<Slider>().ScreenPointOf(age)); }
    void DeclareAge(float age) {
        SlideTo(age);
        TapOn("age_confirm");
    }

    static std::vector<std::string> Granted() {
        std::vector<std::string> names;
        for (const ConsentApi& api : Manager::Instance().consentApis) {
            if (api.IsConsent) names.push_back(api.Name);
        }
        return names;
    }

    int changes = 0;
    int failures = 0;
};

TEST_F(ConsentFlowTest, AnAdultAnswersTheBannerOnceAndTheNextRunRemembers) {
    StartIn("DE");
    EXPECT_EQ(ShownAge(), "17");
    TapOn("age_confirm");
    EXPECT_FALSE(Named("age_popup").IsActive());
    // Accepting and denying get buttons of equal size, so neither is favoured.
    EXPECT_EQ(Widget::Of(Named("consent_accept_all")).LaidOutSize(),
              Widget::Of(Named("consent_deny_all")).LaidOutSize());
    EXPECT_EQ(changes, 0);
    TapOn("consent_accept_all");
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(Granted(), kEverything);
    EXPECT_FALSE(Offers("consent_accept_all"));

    StartIn("DE");
    EXPECT_FALSE(Offers("age_confirm"));
    // StartIn cleared the count, so this is the remembered answer being announced again for the
    // new run.
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(Granted(), kEverything);
}

// Adult means older than the country's limit: 16 in DE is still a child and 17 is not, while in GB
// the step lies between 13 and 14. A child's denial is announced at once; an adult's run stays at
// zero changes until the banner is answered.
TEST_F(ConsentFlowTest, AChildIsDeniedEverythingWithoutABannerByTheAgeOfItsCountry) {
    struct Case {
        const char* country;
        float age;
        bool adult;
    };
    for (const Case& each : {Case{"DE", 16, false}, {"DE", 17, true}, {"GB", 13, false}, {"GB", 14, true}}) {
        SCOPED_TRACE(fmt::format("{} in {}", each.age, each.country));
        // Without this the answer stored by the previous case would be taken up again.
        Preferences::Get().Remove(kConsentChoiceKey);
        StartIn(each.country);
        DeclareAge(each.age);
        EXPECT_EQ(Manager::Instance().IsUserAdult(), each.adult);
        EXPECT_EQ(Offers("consent_accept_all"), each.adult);
        EXPECT_EQ(changes, each.adult ? 0 : 1);
        EXPECT_THAT(Granted(), IsEmpty());
    }
}

TEST_F(ConsentFlowTest, TheAgeQuestionSpeaksTheDevicesLanguageAndTakesWholeYears) {
    // The wording is the card's second child, so reordering the card breaks this lookup.
    const auto question = [] { return Named("age_popup").Child("card").Children()[1]->Get<Label>().GetText(); };
    struct Case {
        const char* language;
        const char* country;
        const char* question;
    };
    for (const Case& each : {Case{"nl", "NL", "What's your age?"},
                             {"zh", "CN", "您多大年纪？"},
                             {"zh", "TW", "What's your age?"},
                             {"ar", "EG", "كم عمرك؟"}}) {
        systemLanguage = each.language;
        StartIn(each.country);
        // The privacy button brings up the question also where the start does not ask it.
        OpenPrivacy();
        EXPECT_EQ(question(), each.question) << each.language << " in " << each.country;
    }
    systemLanguage = "ja";
    // With no country known the question is still asked, and the slider starts at 14 instead of
    // the 17 seen in DE.
    StartIn("");
    EXPECT_EQ(question(), "何歳ですか？");

    EXPECT_EQ(ShownAge(), "14");
    // At either end of the range, 1 and 99, the step buttons leave the age where it is.
    SlideTo(1);
    TapOn("age_minus");
    EXPECT_EQ(ShownAge(), "1");
    SlideTo(99);
    TapOn("age_plus");
    EXPECT_EQ(ShownAge(), "99");
    // The slider rounds 28.7 to 29, and one step up makes the declared age 30.
    SlideTo(28.7f);
    TapOn("age_plus");
    TapOn("age_confirm");
    EXPECT_EQ(Manager::GetAgeDeclaration(), 30);
}

TEST_F(ConsentFlowTest, AcceptingUnaskedIsNoAnswerInACountryThatAsks) {
    StartIn("US");
    EXPECT_FALSE(Offers("age_confirm"));
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(Granted(), kEverything);

    // The country in the settings file wins over the system's US, in lower case too, and must be
    // there before the start.
    WriteFileAtomically(dataFolder.Path() / "settings.json", R"({"country": "fr"})");
    StartIn("US");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(ShownAge(), "17");
    TapOn("age_confirm");
    TapOn("consent_settings");
    TapOn("consent_save");
    EXPECT_EQ(changes, 1);
    // The grants of the unasked run were not kept as an answer: the options open with everything
    // off, so saving them untouched grants nothing.
    EXPECT_THAT(Granted(), IsEmpty());
}

// Here the options open with the current grants, so a tap on a switch takes one away. The run
// announces two changes, one at the start and one on saving.
TEST_F(ConsentFlowTest, WhatIsDeniedInTheOptionsStaysDeniedWhereNoBannerIsRequired) {
    StartIn("US");
    OpenPrivacy();
    DeclareAge(30);
    TapOn("consent_settings");
    TapOn("consent_social");
    TapOn("consent_back");  // Drops that change.
    TapOn("consent_settings");
    TapOn("consent_analytics");
    TapOn("consent_other_ads");
    TapOn("consent_save");
    EXPECT_EQ(changes, 2);
    EXPECT_THAT(Granted(), ElementsAre("Tenjin", "Facebook", "UnityAds"));

    StartIn("US");
    EXPECT_THAT(Granted(), ElementsAre("Tenjin", "Facebook", "UnityAds"));
    OpenPrivacy();
    EXPECT_EQ(ShownAge(), "30");
    TapOn("age_confirm");
    TapOn("consent_deny_all");
    EXPECT_THAT(Granted(), IsEmpty());

    OpenPrivacy();
    DeclareAge(9);
    EXPECT_EQ(changes, 3);
    // The declared age of 9 outlives the removed choice, so the next start denies everything even
    // in a country that otherwise grants unasked.
    Preferences::Get().Remove(kConsentChoiceKey);
    StartIn("US");
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(Granted(), IsEmpty());
}

// Covers text cut off midway, a list in place of an object, missing entries, and a number where a
// boolean belongs. Each must lead back to the question and not to a half-read choice.
TEST_F(ConsentFlowTest, ADamagedChoiceIsAskedForAgain) {
    const char* wrongType = R"({"WXVxDxvlr":true,"oLLagemPu":1,"kNfdWCnW9":true,"xpz1POQ_m":true,"pbx20X65S":true})";
    for (const char* damaged : {"{\"WXV", "[true]", R"({"WXVxDxvlr":true})", wrongType}) {
        Preferences::Get().SetString(kConsentChoiceKey, damaged);
        StartIn("DE");
        EXPECT_TRUE(Offers("age_confirm")) << damaged;
    }
}

// Answers only when the test has it do so.
struct ScriptedConsent final : ConsentService {
    // Keeps both callbacks for the test to fire, so success and failure come exactly when it wants
    // them.
    void Initialize(ReadyCallback ready, ErrorCallback error) override {
        onReady = std::move(ready);
        onError = std::move(error);
    }
    bool IsInitialized() const override { return initialized; }
    std::vector<ServiceConsent> GetConsents() const override {
        // The manager has to pass over the unknown template, and the second, refusing entry for
        // the social one must not undo the grant before it.
        return {{"unknown", true}, {ConsentTemplates::kSocial, true}, {ConsentTemplates::kSocial, false}};
    }
    void AcceptAll() override { calls.emplace_back("accept"); }
    void DenyAll() override { calls.emplace_back("deny"); }
    void ShowFirstLayer() override { calls.emplace_back("banner"); }
    void ShowSecondLayer() override { calls.emplace_back("settings"); }

    ReadyCallback onReady;
    ErrorCallback onError;
    bool initialized = false;
    std::vector<std::string> calls;
};

TEST_F(ConsentFlowTest, AfterAFailedStartThePrivacyButtonTriesAgain) {
    ScriptedConsent service;
    auto& manager = NewObject().Add<Manager>();
    // Skips the age question, leaving the service's answers as the only input.
    manager.ageCheck = false;
    Step();
    // Emptied before it is called, so a callback found here later proves that Initialize ran a
    // second time.
    std::exchange(service.onError, {})("offline");
    EXPECT_EQ(manager.InitializeResult, InitializeResult::Error);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(changes, 0);

    manager.ShowPrivacy();
    ASSERT_TRUE(service.onError);
    service.initialized = true;
    // Collection is due, so the manager shows the banner by itself once the service is ready.
    const ConsentReadyStatus status{.shouldCollectConsent = true, .geolocationRuleset = {"", true}};
    service.onReady(&status);
    service.ConsentUpdated.Raise();
    EXPECT_EQ(manager.InitializeResult, InitializeResult::Success);
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(Granted(), ElementsAre("Facebook"));

    // Now that the start has succeeded, the same button opens the settings and no longer retries.
    manager.ShowPrivacy();
    EXPECT_THAT(service.calls, ElementsAre("banner", "settings"));
}

}  // namespace
}  // namespace tallowin
