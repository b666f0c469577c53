// The consent service that needs no network: it asks with the game's own widgets and keeps the answer on the device.
#pragma once

#include "engine/scene/component.h"
#include "sdk/consent_choice.h"
#include "sdk/consent_service.h"

namespace tallowin {

class Toggle;
class View;

class BuiltInConsent final : public Component, public ConsentService {
public:
    // Empty when it is unknown.
    std::string countryCode;
    Ref<View> banner;
    Ref<View> settingsLayer;
    // One for each purpose, in their order.
    std::vector<Ref<Toggle>> switches;

    void Initialize(ReadyCallback onReady, ErrorCallback onError) override;
    bool IsInitialized() const override { return initialized; }
    std::vector<ServiceConsent> GetConsents() const override;
    void AcceptAll() override;
    void DenyAll() override;
    void ShowFirstLayer() override;
    void ShowSecondLayer() override;

    void OnAcceptAllClick();
    void OnSaveClick();

private:
    void Choose(const ConsentChoice& choice);
    Routine ReportReady(ReadyCallback onReady);
    Routine ReportUpdate();

    bool initialized = false;
    // Never stored: it is no answer of the player's, and must not pass for one in a country that asks.
    bool acceptedUnasked = false;
};

}  // namespace tallowin
