// Runs the privacy flow, at the start and from the options: the age question, then the consent service's banner where
// the law asks for one. It hands the outcome to each outside service, and then tells the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "consent/consent_api.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "sdk/consent_service.h"

namespace tallowin {

class AgePopup;

enum class InitializeResult { None, Error, Success };
enum class AttAuthorizationStatus { NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED };

class KAV_Usercentrics_Manager final : public Component {
public:
    static constexpr const char* TenjinId = "Tenjin";
    static constexpr const char* GameAnalyticsId = "GameAnalytics";
    static constexpr const char* ApplovinId = "Applovin";
    static constexpr const char* FacebookId = "Facebook";
    static constexpr const char* EngineAdsId = "UnityAds";
    static constexpr int EUPlayerAdultAge = 17;
    static constexpr int OtherPlayerAdultAge = 14;
    static constexpr const char* kAgeKey = "KAV_USERCENTRICS_AGE_DECLARATION";

    struct StandardConsents {
        bool attribution = false;
        bool analytics = false;
        bool adMediation = false;
        bool social = false;
        bool videoAds = false;
    };

    static KAV_Usercentrics_Manager& Instance() { return *instance; }
    // Null before the manager is created and after it is destroyed.
    static KAV_Usercentrics_Manager* TryInstance() { return instance.Get(); }

    // After every update, once the services have their consents.
    static inline Event<> ConsentsChanged;
    // In its place when the consent service cannot start; nothing has been applied.
    static inline Event<> InitializedWithError;

    tallowin::InitializeResult InitializeResult = InitializeResult::None;
    bool autoInitialize = true;
    bool autoFillSdkConsents = true;
    bool debug = true;
    std::vector<ConsentApi> consentApis{{TenjinId, ConsentTemplates::kAttribution},
                                        {GameAnalyticsId, ConsentTemplates::kAnalytics},
                                        {ApplovinId, ConsentTemplates::kAdMediation},
                                        {FacebookId, ConsentTemplates::kSocial},
                                        {EngineAdsId, ConsentTemplates::kVideoAds}};
    bool ageCheck = true;
    // The first one below the manager, when left unset.
    Ref<AgePopup> ageDeclarationPopup;

    void StartInitialize();
    // The options' privacy button.
    void ShowPrivacy();
    void FetchConsents(bool notify);

    bool GetConsent(std::string_view apiName, bool defaultValue) const;
    StandardConsents GetKavStandardSdkConsents() const;
    void FillKavStandardSdkConsents() const;

    // True as long as no age has been declared.
    bool IsUserAdult() const;
    static bool HaveAgeDeclaration();
    static int GetAgeDeclaration();
    static void RememberAge(int age);
    static int GetAdultAge(bool euPlayer) { return euPlayer ? EUPlayerAdultAge : OtherPlayerAdultAge; }
    bool ShouldAskAboutAge() const { return ageCheck; }

    bool ShowPrivacyIsRequired() const;
    const std::optional<ConsentReadyStatus>& GetReadyStatus() const { return readyStatus; }
    bool ShouldPromptAtt() const { return shouldPromptAtt; }
    static std::string UsercentricsReadyStatusToLog(const ConsentReadyStatus& status);

    // Silent unless there is a manager and its `debug` is set.
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void SubscribeToOnConsentUpdated();
    void InitializeCallback(const ConsentReadyStatus* status);
    void InitializeErrorCallback(const std::string& errorMessage);
    void DecideWithoutBanner();
    void UpdateIsEuPlayer();
    void AskAge(int startingAge);
    void OnAgeConfirmClick(int age);
    void OnConsentUpdated();
    void ApplyConsentsAndNotify(const std::vector<ServiceConsent>& consents, bool notify);
    void ApplyConsents(const std::vector<ServiceConsent>& consents);

    static inline Ref<KAV_Usercentrics_Manager> instance;

    std::optional<ConsentReadyStatus> readyStatus;
    bool isEUPlayer = false;
    // This platform has no tracking prompt of its own, so these two never change.
    bool shouldPromptAtt = false;
    [[maybe_unused]] AttAuthorizationStatus attAuthorizationStatus = AttAuthorizationStatus::NOT_DETERMINED;
    bool onConsentChangedSubscribed = false;
};

}  // namespace tallowin
