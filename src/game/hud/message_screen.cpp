/*
 * Writes the bottom line of the screen as a hint or as an error. Both go through ShowMainLine,
 * which places, fills and colours the main plate; they differ in colour, in the second hint, and
 * in the timer that only errors have. The view itself is always shown, and what the player sees is
 * switched by turning the two hint objects on and off.
 */
#include "game/hud/message_screen.h"

#include "game/gym/gym_machine.h"
#include "game/hud/animated_button.h"
#include "game/hud/hud_layout.h"
#include "game/hud/hud_parts.h"

namespace tallowin {
namespace {

constexpr float kLeftShift = -200;
// Pure red is hard to read on the dark plate.
constexpr Color kErrorOnShade = Color::Hex(0xFF9580);
constexpr float kMinLineHeight = 56;
constexpr float kSecondHintWidth = 160;
constexpr float kSecondHintPressTime = 0.0001f;

}  // namespace

void MessageScreen::ShowInteractionPossible(const std::string& label, const std::string& extraLabel, bool left) {
    ShowMainLine(label, infoColor, left);
    // An empty extra label turns the second hint off and leaves its old text in place, unseen.
    ExtraInteractionHint->SetActive(!extraLabel.empty());
    if (extraLabel.empty()) return;
    ExtraActionName->SetText(extraLabel);
    ExtraActionName->SetColor(infoColor);
}

void MessageScreen::ShowError(const std::string& label, bool left, float time) {
    ExtraInteractionHint->SetActive(false);
    ShowMainLine(label, errorCOlor, left);
    // A time of 0 or less clears the flag, so a timer still running from an earlier error finds it
    // false and leaves this one up.
    shouldHide = time > 0;
    if (shouldHide) StartRoutine(HideErrorAfter(time));
}

void MessageScreen::HideInfo() {
    InteractionHint->SetActive(false);
    ExtraInteractionHint->SetActive(false);
    // Forgotten along with the hints, so that a later second hint does not act on a machine from
    // before.
    GymMachine = nullptr;
}

// Reaches the machine as a press that ended at once, which it takes for a tap.
void MessageScreen::OnSecondHintClick() {
    if (!GymMachine || !GymMachine->furnitureData) return;
    GymMachine->OnInteractionDone.Raise();
    GymMachine->LongClickEndBeforeFire(kSecondHintPressTime);
}

void MessageScreen::ShiftMessageLeft(bool left) {
    // Sets the position outright instead of moving by a step, so repeated calls do not add up, and
    // false brings the line back to 0.
    line->Object().SetLocalPosition({left ? kLeftShift : 0, 0, 0});
}

void MessageScreen::ShowMainLine(const std::string& label, Color color, bool left) {
    ShiftMessageLeft(left);
    ActionName->SetText(label);
    ActionName->SetColor(color);
    InteractionHint->SetActive(true);
}

Routine MessageScreen::HideErrorAfter(float time) {
    co_await Seconds(time);
    if (shouldHide) InteractionHint->SetActive(false);
}

MessageScreen& BuildMessageScreen(UiParent layer) {
    View& view = AddView(layer, "message_screen");
    view.ShowInstantly();
    auto& screen = view.Object().Add<MessageScreen>();
    screen.errorCOlor = kErrorOnShade;

    Widget& line = AddRow(AddSafeArea(view), "hint_line").Gap(hud_layout::kGap).Anchor(kBottomCentre);
    line.FillWidth(hud_layout::kHintShare).MaxWidth(hud_layout::kHintMaxWidth).MaxHeight(hud_layout::kHintMaxHeight);
    screen.line = line;

    Panel& plate = AddShadePlate(line, "hint").MinSize(0, kMinLineHeight);
    screen.InteractionHint = plate.Object();
    screen.ActionName = AddBody(plate).AlignText(TextAlign::Centre);

    auto& second = AddConfirmButton<AnimatedButton>(line, "second_hint").Width(kSecondHintWidth);
    second.OnClick(screen, &MessageScreen::OnSecondHintClick);
    screen.ExtraInteractionHint = second.Object();
    screen.ExtraActionName = second.label->FontSize(Theme::kSmallSize);
    // Must follow the assignments above, since it switches off both hint objects. The line thus
    // starts empty.
    screen.HideInfo();
    return screen;
}

}  // namespace tallowin
