// The panel that says what the tutorial wants done next.
#pragma once

#include <string>

#include "engine/ui/builders.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

class TutorialMessageScreen : public BaseUIScreen {
public:
    Ref<Label> TutorialTitle;
    Ref<Label> TutorialContent;
    Ref<SceneObject> Content;

    // Only the first call brings the panel in; later ones change its texts.
    void ShowMessage(const std::string& title, const std::string& content);
    void Punch();
    void Hide() override;
    // Over the shop, whose goods, tabs and gifts the panel would cover wherever it stood on the left, it waits on the
    // lower part of the cart instead, which is empty while a lesson fills it with one box.
    void KeepClearOfTopRow(bool flag);
    // Under a card that leaves it no room, such as the price card with its own hint beneath, it keeps out of sight.
    void KeepOutOfSight(bool flag);

private:
    bool tutorialVisible = false;
};

TutorialMessageScreen& BuildTutorialMessageScreen(UiParent safeArea);

}  // namespace tallowin
