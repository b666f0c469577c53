// One of the HUD's buttons for what can be done with the thing in sight or in hand.
#pragma once

#include <string>

#include "engine/ui/builders.h"
#include "game/catalogue/action_data.h"

namespace tallowin {

class ActionButton : public Component {
public:
    Ref<Label> ActionName;
    Ref<Label> picture;
    ActionData CurrentAction;

    void Init(const ActionData& action);
    void ChangedValue(std::string text) { ActionName->SetText(std::move(text)); }
    void PerformAction();

private:
    void ShowName();

    // The key that feeds the label.
    std::string localizedAction;
};

ActionButton& BuildActionButton(UiParent parent, std::string name);

}  // namespace tallowin
