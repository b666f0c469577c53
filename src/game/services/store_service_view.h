// One service in the services tab: what it does, what it costs and whether it is running. Its button buys it.
#pragma once

#include "game/computer/offer_parts.h"

namespace tallowin {

class StoreService;

class StoreServiceView : public Component {
public:
    static constexpr std::string_view RemainingTimeString = "UI_SERVICE_REMAINING_TIME";

    Ref<Label> _nameText;
    Ref<Label> _descriptionText;
    Ref<Requirement> _requiredLevelText;
    Ref<Label> _serviceStatusText;
    Ref<SceneObject> _ownedText;
    Ref<Label> _priceText;
    Ref<Label> _contextActionButtonText;
    Ref<PriceButton> _purchaser;
    Ref<Button> _contextActionButton;
    Ref<Image> _icon;
    Color _requiredLevelTextColorAvailable = Theme::kGreen;
    Color _requiredLevelTextColorBlocked = Theme::kRed;

    StoreService* GetStoreService() const { return _storeService; }
    // Names the buy button "buy_service_" and the service's id.
    void Setup(StoreService& service);
    void Buy();
    void HandleContextAction();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void UpdateTexts();
    void UpdatePrice();
    void SetOwned(bool owned);
    void OnServiceStarted(const StoreService& service);
    void OnServiceStopped(const StoreService& service);
    Routine ShowRemainingTime();
    void OnBuy();

    StoreService* _storeService = nullptr;
};

StoreServiceView& BuildServiceEntry(UiParent list);

}  // namespace tallowin
