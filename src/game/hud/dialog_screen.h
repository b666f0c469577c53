// What somebody says to the player, and the one answer. Whoever talks shows and hides it.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/builders.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

class DialogScreen : public BaseUIScreen {
public:
    struct Context {
        std::string NpcTextKey;
        std::string OptionTextKey;
        std::function<void()> OnDialogEnd;
    };

    Ref<Label> npcTextLabel;
    Ref<Label> optionTextLabel;

    void SetContext(Context value);
    void OnOptionClick();

private:
    Context context;
};

DialogScreen& BuildDialogScreen(UiParent layer);

}  // namespace tallowin
