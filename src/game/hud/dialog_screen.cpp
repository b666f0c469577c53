#include "game/hud/dialog_screen.h"

#include "game/hud/animated_button.h"
#include "game/hud/hud_parts.h"

namespace tallowin {
namespace {

constexpr float kDialogCardWidth = 820;
constexpr float kCardMaxHeight = 320;
constexpr float kBubbleSize = 56;
constexpr float kOptionMinWidth = 240;

}  // namespace

void DialogScreen::SetContext(Context value) {
    context = std::move(value);
    npcTextLabel->SetKey(context.NpcTextKey);
    optionTextLabel->SetKey(context.OptionTextKey);
}

void DialogScreen::OnOptionClick() {
    // A copy, since the callback may set the next context.
    if (const auto onEnd = context.OnDialogEnd) onEnd();
}

// Low on the screen and with no backdrop, so that the speaker stays in sight.
DialogScreen& BuildDialogScreen(UiParent layer) {
    View& view = AddView(layer, "dialog_screen", Transition::SlideFromBottom);
    auto& screen = view.Object().Add<DialogScreen>();
    Panel& card = AddCard(AddSafeArea(view)).Anchor(kBottomCentre).Width(kDialogCardWidth).MaxHeight(kCardMaxHeight);

    Widget& speech = AddRow(card);
    AddEmoji(speech, "💬", kBubbleSize);
    screen.npcTextLabel = AddBody(speech).FillWidth();

    auto& option = AddConfirmButton<AnimatedButton>(AddRow(card).Align(kCentreRight), "dialog_option");
    option.MinSize(kOptionMinWidth, Theme::kMinButtonSize).OnClick(screen, &DialogScreen::OnOptionClick);
    screen.optionTextLabel = option.label;
    return screen;
}

}  // namespace tallowin
