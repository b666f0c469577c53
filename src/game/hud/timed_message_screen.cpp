/*
 * Queues notices and lets a single routine show them in turn, with the root active only while it
 * runs. The view itself stays shown throughout.
 */
#include "game/hud/timed_message_screen.h"

#include "game/hud/hud_parts.h"

namespace tallowin {

void TimedMessageScreen::Enqueue(std::string text, float duration) {
    _messages.push({std::move(text), duration});
    // A running routine reaches the new message by itself. A second one would pop from the same
    // queue.
    if (!showing.IsRunning()) showing = StartRoutine(ShowMessages());
}

void TimedMessageScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    _root->Object().SetActive(false);
}

Routine TimedMessageScreen::ShowMessages() {
    _root->Object().SetActive(true);
    // A message is popped only after its time is up, so the front is the one on screen.
    for (; !_messages.empty(); _messages.pop()) {
        _messageText->SetText(_messages.front().LocalizedString);
        co_await Seconds(_messages.front().Duration);
    }
    _root->Object().SetActive(false);
}

TimedMessageScreen& BuildTimedMessageScreen(UiParent notices) {
    View& view = AddFittedView(notices, "timed_message", Transition::Fade);
    view.ShowInstantly();
    auto& screen = view.Object().Add<TimedMessageScreen>();
    screen._root = AddWidget(view, "root");
    screen._messageText = AddNotice(*screen._root, "✨");
    return screen;
}

}  // namespace tallowin
