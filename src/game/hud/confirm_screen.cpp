/*
 * Puts a question with up to two answers and runs the callback that belongs to the button pressed.
 * One screen serves every question: Show replaces the message and both callbacks, then sets which
 * buttons can be seen.
 */
#include "game/hud/confirm_screen.h"

#include "game/hud/animated_button.h"
#include "game/hud/hud_parts.h"

namespace tallowin {
namespace {

constexpr float kCardWidth = 640;
constexpr float kConfirmPictureSize = 64;

// By value, since the callback may ask the next question. NOLINTNEXTLINE(performance-unnecessary-value-param)
void CallIfSet(std::function<void()> callback) {
    if (callback) callback();
}

}  // namespace

void ConfirmScreen::Show(const std::string& message, std::function<void()> accept, std::function<void()> cancel) {
    Show();
    onAccept = std::move(accept);
    onCancel = std::move(cancel);
    messageText->SetText(message);
    // Tests the members, since the parameters have been moved from by now. A question with a null
    // cancel shows only the accept button.
    acceptButton->SetActive(onAccept != nullptr);
    cancelButton->SetActive(onCancel != nullptr);
}

void ConfirmScreen::OnAccept() {
    // The callback stays stored until the next Show replaces it, so it has to hide the screen or
    // ask something else to end this question.
    CallIfSet(onAccept);
}

void ConfirmScreen::OnCancel() {
    CallIfSet(onCancel);
}

ConfirmScreen& BuildConfirmScreen(UiParent layer) {
    View& view = AddModal(layer, "confirm_screen");
    auto& screen = view.Object().Add<ConfirmScreen>();
    Panel& card = AddCard(*view.body).Width(kCardWidth).Gap(Theme::kCardPadding);
    AddEmoji(card, "🤝", kConfirmPictureSize);
    screen.messageText = AddHeading(card).AlignText(TextAlign::Centre);

    Widget& buttons = AddRow(card);
    auto& cancel = AddRefuseButton<AnimatedButton>(buttons, "confirm_cancel", "UI_CANCEL");
    cancel._isBackButton = true;
    screen.cancelButton = cancel.FillWidth().OnClick(screen, &ConfirmScreen::OnCancel).Object();
    auto& accept = AddConfirmButton<AnimatedButton>(buttons, "confirm_accept", "UI_ACCEPT");
    screen.acceptButton = accept.FillWidth().OnClick(screen, &ConfirmScreen::OnAccept).Object();
    return screen;
}

}  // namespace tallowin
