// The player's switches, look sensitivity and language. It is also what applies the saved settings once they are
// loaded.
#pragma once

#include "engine/ui/builders.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

class SettingsScreen : public BaseUIScreen {
public:
    Ref<Toggle> MusicToggle;
    Ref<Toggle> SfxToggle;
    Ref<Toggle> DualJoystickToggle;
    Ref<Toggle> LoweRes;
    Ref<Slider> SensitivitySlider;

    void DataLoaded();

    // These take effect at once, and reach the file with the next save.
    void SensitivityValueChange();
    void MusicSwitch(bool on);
    void SoundSwitch(bool on);
    void ControlsSwitch(bool dualJoystick);
    void SwitchLower(bool on);

    void ConfirmSettigns();
    void ShowPrivacy();
    // For testers: every fifth tap raises the store level.
    void HandleHack();

    void OnCreated() override;

private:
    bool dataLoaded = false;
    int taps = 0;
};

SettingsScreen& BuildSettingsScreen(UiParent layer);

}  // namespace tallowin
