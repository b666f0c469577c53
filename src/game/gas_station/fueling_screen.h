// The pump's counter while the player fills a tank by hand: the price and the amount so far, the driver's wish, a
// button to hold and one to finish.
#pragma once

#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "game/core/singleton.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

// Tells when a finger goes down on it and when it lifts.
class HoldButton : public Button {
public:
    Event<> Pressed;
    Event<> Released;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

class FuelingScreen : public BaseUIScreen {
public:
    Ref<Label> fuelTypeNameLabel;
    Ref<Label> priceLabel;
    Ref<Label> amountLabel;
    Ref<Label> infoLabel;
    Ref<Label> unitLabel;
    Color goodInfoColor;
    Color badInfoColor;
    Ref<HoldButton> refuelButton;

    static FuelingScreen* TryInstance() { return instance.Get(); }

    void OnCreated() override;
    void Show() override;
    void RenderLabels();
    void HideRefuelButton();
    void RefuelButtonClick();
    void RefuelButtonUp();
    void RefuelButtonHolding();
    void FinishButtonClick();

    void FrameTick() override;

private:
    // Over the wish by this much, the line tells the player to stop.
    static constexpr float kWarningMargin = 0.99f;
    static constexpr float kBumpScale = 0.3f;
    static constexpr float kBumpTime = 0.3f;

    static inline Ref<FuelingScreen> instance;

    bool warningShown = false;
    bool bumpedWhileTargetAmount = false;
    bool isHolding = false;
    double startHoldTime = 0;
};

FuelingScreen& BuildFuelingScreen(UiParent layer);

}  // namespace tallowin
