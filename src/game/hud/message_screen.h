// The line at the bottom of the screen: a hint, perhaps with a second one that can be tapped, or an error.
#pragma once

#include <string>

#include "engine/ui/builders.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

class GymMachine;

class MessageScreen : public BaseUIScreen {
public:
    Ref<Label> ActionName;
    Ref<SceneObject> InteractionHint;
    Ref<Label> ExtraActionName;
    Ref<SceneObject> ExtraInteractionHint;
    // Holds both hints side by side.
    Ref<Widget> line;
    Color infoColor = kWhite;
    Color errorCOlor{1, 0, 0, 1};
    // Whose price the second hint opens, while it names a gym machine's.
    Ref<tallowin::GymMachine> GymMachine;

    void ShowInteractionPossible(const std::string& label, const std::string& extraLabel, bool left);
    // With a time of 0 or less it stays until the line is next written or hidden.
    void ShowError(const std::string& label, bool left, float time);
    void HideInfo();
    // Out of the way of a screen on the right of the display.
    void ShiftMessageLeft(bool left);
    void OnSecondHintClick();

private:
    void ShowMainLine(const std::string& label, Color color, bool left);
    Routine HideErrorAfter(float time);

    bool shouldHide = false;
};

MessageScreen& BuildMessageScreen(UiParent layer);

}  // namespace tallowin
