// Each of these passes the player's consent on to one outside service. One whose service is not running passes nothing
// on. What they remember ends with the scene.
#pragma once

#include <functional>
#include <string>

namespace tallowin {

class AttributionInstance;

// For the video-ads service.
class EngineAdsConsent {
public:
    static void SetConsent(bool value, bool isAdultUser);
};

// For the ad-mediation service.
class ApplovinConsent {
public:
    static void SetConsent(bool value, bool isAdultUser);
};

// For the social service, whose start-up applies the remembered consent before and after it initialises.
class FacebookConsent {
public:
    static void SetConsent(bool value, bool isAdultUser);
    static void PreInitializeUpdateConsent();
    static void OnInitializeUpdateConsent();
};

// For the analytics service.
class GameAnalyticsConsent {
public:
    static void SetConsent(bool value, bool isAdultUser);
};

// For the attribution service. It owns the connection, so that none is made before the consent has been applied.
class TenjinConsent {
public:
    static void SetConsent(bool value, bool isAdultUser);
    static void UpdateConsent();
    static void SetKeys(std::string android, std::string ios);
    static std::string GetSDKKey();
    // Does nothing without a key.
    static void TenjinConnect(const std::function<void()>& onConnect = {});
    // Connects first if need be. Null without a key.
    static AttributionInstance* GetTenjinInstance();
};

}  // namespace tallowin
