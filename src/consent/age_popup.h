// Asks the player's age, in the device's language: on a first run none has been chosen in the game yet.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace tallowin {

class Button;
class Label;
class Slider;
class View;

class AgePopup final : public Component {
public:
    static constexpr int kLowestAge = 1;
    static constexpr int kHighestAge = 99;

    Ref<View> view;
    Ref<Label> ageCheckLabel;
    Ref<Button> confirmAgeButton;
    Ref<Slider> ageSlider;
    Ref<Label> ageLabel;

    void Show(int defaultAge, std::function<void(int)> callback);
    // Its object is deactivated once it has faded.
    void Hide();
    // For the minus and plus buttons: a year is too fine a step for a thumb on the slider.
    void StepAge(int years);

    void OnCreated() override;

private:
    void OnAgeSliderValueChanged(float value);
    void OnSetAgeClick();

    std::function<void(int)> onAgeClicked;
};

}  // namespace tallowin
