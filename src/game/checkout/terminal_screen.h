// The card terminal's keypad, on which the player types the amount due. It works the checkout at which the player
// stands, and does nothing anywhere else.
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

enum class TerminalButtonType { NUMBER, DOT, BACKSPACE };

class TerminalScreen : public BaseUIScreen {
public:
    Ref<Label> Payment;

    void Show() override;
    void HandleButton(TerminalButtonType type, int number);
    void ConfirmPayment();
    void UpdateVal();

private:
    std::string currentValue;
};

// One of its keys.
class TerminalButton : public Component {
public:
    int Number = 1;
    TerminalButtonType ButtonType = TerminalButtonType::NUMBER;
    Ref<tallowin::Label> Label;

    void HandlePressed();

    void OnFirstFrame() override;

private:
    Ref<tallowin::TerminalScreen> TerminalScreen;
};

}  // namespace tallowin
