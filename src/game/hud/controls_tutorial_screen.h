// The first run's lesson: drag to look, then walk. It only watches; every touch goes through to the controls.
#pragma once

#include "engine/ui/builders.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

enum class ControlsTutorialState { NONE, DRAG, MOVE, DONE };

class ControlsTutorialScreen : public BaseUIScreen {
public:
    Ref<SceneObject> MoveScreen;
    Ref<SceneObject> DragScreen;
    // How long a panel stays once the player has done what it asks.
    float infoTime = 1;

    ControlsTutorialState State() const { return state; }

    void Show() override;
    void FrameTick() override;

private:
    void OnDragged(Vec2 delta);
    void AskToMove();
    Routine Finish();

    ControlsTutorialState state = ControlsTutorialState::NONE;
    double startTime = 0;
};

ControlsTutorialScreen& BuildControlsTutorialScreen(UiParent layer);

}  // namespace tallowin
