// What is shown during a care minigame: how far it has come, and the hints of the horseshoe change.
#pragma once

#include "engine/ui/builders.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

class MainUIManager;

// Halves go to the even number. It may pass 100.
int MinigamePercent(float ratio, float maxRatio);

class MinigameScreen : public BaseUIScreen {
public:
    Ref<SceneObject> progressBarContainer;
    Ref<Label> progressBarText;
    Ref<Image> progressBarImage;
    Ref<SceneObject> TapOnRightHint;
    Ref<SceneObject> TapOnLeftHint;
    Ref<SceneObject> MatchHorseshoeHint;

    void Show() override;
    void Hide() override;
    void ShowProgressBar() { progressBarContainer->SetActive(true); }
    void UpdateProgressBar(float ratio, float maxRatio);
    void ShowTapHints(bool left, bool right);
};

// Also the praise that follows a finished minigame, which goes again by itself.
void BuildMinigameScreens(MainUIManager& screens);

}  // namespace tallowin
