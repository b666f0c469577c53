// The shop's offers that cost nothing but watching a video.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/rewarded_type.h"

namespace tallowin {

class Label;

class IAPElementGeneral : public Component {
public:
    Ref<Label> Price;
    bool isVideo = false;
    RewardedType VideoType = RewardedType::SPEED_UP_DEILIVERY;
    // A key, so the label follows the language by itself.
    std::string freeString = "UI_FREE";

    // The entry's button.
    void PerformPurchase();

    void OnCreated() override;

protected:
    virtual int VideoAmount() const { return 1; }
};

class IAPElementCurrency final : public IAPElementGeneral {
public:
    int CurrencyAmount = 10;
    bool HasPremiumCurrency = false;
    Ref<Label> Amount;
    Ref<Label> videoLabel;

    void OnCreated() override;

private:
    int VideoAmount() const override { return CurrencyAmount; }
};

}  // namespace tallowin
