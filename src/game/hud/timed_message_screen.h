// Short notices, shown one after another, each for its own time.
#pragma once

#include <queue>
#include <string>

#include "engine/ui/builders.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

class TimedMessageScreen : public BaseUIScreen {
public:
    Ref<Widget> _root;
    Ref<Label> _messageText;

    void Enqueue(std::string text, float duration);

    void OnCreated() override;

private:
    struct Message {
        std::string LocalizedString;
        float Duration = 0;
    };

    Routine ShowMessages();

    std::queue<Message> _messages;
    RoutineHandle showing;
};

TimedMessageScreen& BuildTimedMessageScreen(UiParent notices);

}  // namespace tallowin
