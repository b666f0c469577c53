// The base screen of play itself: the action buttons, the end-day button and the way into the settings.
#pragma once

#include <vector>

#include "engine/ui/builders.h"
#include "game/catalogue/action_data.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

class ActionButton;
class MainUIManager;

class ActionsScreen : public BaseUIScreen {
public:
    Ref<SceneObject> ActionContainer;
    std::vector<Ref<ActionButton>> ActionButtons;
    Ref<SceneObject> EndDayAction;

    // As many as there are buttons. Null takes the container away.
    void ShowActions(const std::vector<ActionData>* actions);
    void ShowEndDay(bool flag) { EndDayAction->SetActive(flag); }

    void OnFirstFrame() override;

private:
    void PlaceEndDay(bool looksByDrag);
};

ActionsScreen& BuildActionsScreen(UiParent layer, MainUIManager& screens);

}  // namespace tallowin
