// Where the player counts out a shopper's change, note by note and coin by coin. It works the checkout at which the
// player stands, and does nothing anywhere else.
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

class ChangeLabels;
enum class ErrorHint;

class GiveChangeScreen : public BaseUIScreen {
public:
    Ref<ChangeLabels> figures;

    void Show() override;
    void ResetChange();
    void CofirmChange();
    // Copies the till's figures, and takes back a complaint about the earlier ones.
    void UpdateFigures();
    void Complain(ErrorHint error);

private:
    bool complaining = false;
};

// One note or coin on that screen.
class ChangeButton : public Component {
public:
    int ChangeVal = 0;
    // Otherwise cents.
    bool Dollars = true;
    Ref<tallowin::Label> Label;
    // What is laid on the counter.
    std::string model;

    void GiveChange();
    // In dollars.
    float GetChangeValue() const;

    void OnCreated() override;
};

}  // namespace tallowin
