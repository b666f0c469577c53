// The two-button dialog, in the game's own widgets.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "sdk/dialog_service.h"

namespace tallowin {

class Label;
class View;

class BuiltInDialog final : public Component, public DialogService {
public:
    // This and the labels below are set by BuildBuiltInDialog, and Show uses them without
    // checking.
    Ref<View> view;
    Ref<Label> titleLabel;
    Ref<Label> textLabel;
    // In the order of the indices that ButtonPressed raises: 0 is the first button, 1 the second.
    std::array<Ref<Label>, 2> buttonLabels;

    void Show(const std::string& title, const std::string& text, const std::string& firstButton,
              const std::string& secondButton) override;
    void OnButton(int index);
};

BuiltInDialog& BuildBuiltInDialog(SceneObject& canvas);

}  // namespace tallowin
