// A question to accept or cancel. It does not hide itself: the callbacks do.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/builders.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

class ConfirmScreen : public BaseUIScreen {
public:
    Ref<Label> messageText;
    Ref<SceneObject> acceptButton;
    Ref<SceneObject> cancelButton;

    using BaseUIScreen::Show;
    // A button without a callback is left out.
    void Show(const std::string& message, std::function<void()> accept, std::function<void()> cancel);
    void OnAccept();
    void OnCancel();

private:
    std::function<void()> onAccept;
    std::function<void()> onCancel;
};

ConfirmScreen& BuildConfirmScreen(UiParent layer);

}  // namespace tallowin
