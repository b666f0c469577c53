// The countdown to the next delivery, its two speed-ups, and the banner that tells of its arrival.
#pragma once

#include "engine/ui/builders.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

struct CartEntry;

// One gem for each half minute that has begun.
int DeliverySpeedUpPrice(float secondsLeft);

class NextDeliveryScreen : public BaseUIScreen {
public:
    Ref<Label> TimeLabel;
    Ref<View> DeliveryReady;
    Ref<Label> premiumPrice;
    Ref<SceneObject> premiumSpeed;
    Ref<SceneObject> advertSpeed;
    // The countdown with its buttons.
    Ref<Widget> ToShift;

    void Show() override;
    // With the first order in line, or null.
    void UpdateNextDelivery(const CartEntry* order);
    void UpdateRemainingTime(float seconds);
    void ShowDeliveryReady();

    void SpeedUpPremium();
    void SpeedUpAdvert();

private:
    void ShowSpeedUps(bool shown);
    Routine HideUnlessOrdered();
    Routine HideBannerLater();

    // Only ever compared: the queue may have moved it since.
    const CartEntry* currentOrder = nullptr;
    int premiumVal = 0;
};

// The banner goes among the `notices`.
NextDeliveryScreen& BuildNextDeliveryScreen(UiParent safeArea, UiParent notices);

}  // namespace tallowin
