/*
 * Builds the progress screen of the minigames and the short praise that pops up at the end, and
 * runs the first one's bar and hints. BuildProgressScreen fills in the widgets that Show, Hide and
 * the updates work on, so a screen has to be built before it is used. The tap hints animate
 * themselves through HintPulse whenever they are switched on. The praise needs no one to close it,
 * as each showing starts the timer that hides it.
 */
#include "game/stable/care/minigame_screen.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "game/hud/hud_parts.h"
#include "game/hud/main_ui_manager.h"

namespace tallowin {
namespace {

constexpr float kMinigameBarWidth = 400;
constexpr float kMinigameBarHeight = 28;
constexpr float kMinigamePercentWidth = 96;
// Above the hint line.
constexpr float kMinigameBarLift = 76;
// From the screen's edge, as a share of its width.
constexpr float kTapHintInset = 0.14f;
constexpr float kTapHintEmojiSize = 64;
constexpr float kHintPulseScale = 1.08f;
constexpr float kHintPulseTime = 0.45f;
// Above the aim, clear of the tool in the hand.
constexpr float kPraiseLift = 130;
constexpr float kPraiseEmojiSize = 48;
constexpr float kPraiseTime = 1.6f;

// Swells and shrinks while it is shown.
class HintPulse : public Component {
public:
    void OnEnabled() override {
        // A hint that was hidden in mid-swell keeps its scale, so each showing starts again from
        // 1.
        Object().SetLocalScale(Vec3(1));
        // Goes from 1 to 1.08 in 0.45 seconds and back in the same time, until OnDisabled stops
        // it.
        Tween::Scale(*this, Vec3(kHintPulseScale), kHintPulseTime)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kForever, LoopType::Yoyo);
    }
    // The loop has no end of its own; left alive, it would compete with the one that the next
    // showing starts.
    void OnDisabled() override { Tween::KillAll(*this); }
};

SceneObject& AddTapHint(UiParent parent, std::string name, float across) {
    Panel& plate = AddHudPlate(parent, std::move(name)).Column().Anchor({across, 0.5f}, {}, kCentre);
    Rim(plate, Theme::kGold);
    AddEmoji(plate, "👆", kTapHintEmojiSize);
    AddHeading(plate, "UI_MINIGAME_TAP");
    plate.Object().Add<HintPulse>();
    return plate.Object();
}

MinigameScreen& BuildProgressScreen(SceneObject& layer) {
    View& view = AddView(layer, "minigame");
    auto& screen = view.Object().Add<MinigameScreen>();
    Widget& safeArea = AddSafeArea(view);

    Panel& bar = AddHudPlate(safeArea, "progress").Width(kMinigameBarWidth).Anchor(kBottomCentre);
    screen.progressBarContainer = bar.Object();
    screen.progressBarImage = AddProgressBar(bar, "bar", Theme::kGreen, kMinigameBarHeight);
    screen.progressBarText = AddHeading(bar).OneLine().AlignText(TextAlign::Centre).Width(kMinigamePercentWidth);

    screen.TapOnLeftHint = AddTapHint(safeArea, "tap_left_hint", kTapHintInset);
    // Mirrors the left hint: 1 - 0.14 puts it at 0.86 of the width.
    screen.TapOnRightHint = AddTapHint(safeArea, "tap_right_hint", 1 - kTapHintInset);
    Widget& match = AddWidget(safeArea, "match_horseshoe_hint").Anchor(kBottomCentre, {0, kMinigameBarLift});
    AddNotice(match, "👆", "UI_MINIGAME_DRAG_SHOE");
    screen.MatchHorseshoeHint = match.Object();
    for (SceneObject* hint : {&*screen.TapOnLeftHint, &*screen.TapOnRightHint, &match.Object()}) hint->SetActive(false);
    return screen;
}

View& BuildPraise(SceneObject& layer) {
    View& view = AddFittedView(layer, "minigame_complete", Transition::Pop).Anchor(kCentre, {0, kPraiseLift});
    Panel& plate = AddHudPlate(view);
    Rim(plate, Theme::kGreen);
    AddEmoji(plate, "✨", kPraiseEmojiSize);
    AddTitle(plate, "UI_MINIGAME_COMPLETE");
    // Tied to Shown and not to the building, so the 1.6 seconds count from each showing.
    view.Shown.Subscribe(
        view, [&view] { Sequence(view).AppendInterval(kPraiseTime).AppendCallback([&view] { view.Hide(); }); });
    return view;
}

}  // namespace

// Rounds to a whole percent; in the default rounding mode a half goes to the even neighbour, so
// 0.125 of 1 gives 12. maxRatio must not be zero.
int MinigamePercent(float ratio, float maxRatio) {
    return static_cast<int>(std::nearbyint(ratio / maxRatio * 100));
}

void MinigameScreen::Show() {
    BaseUIScreen::Show();
    // Nothing of the last minigame may show through. UpdateProgressBar does not switch the bar on
    // again, so whoever wants it visible has to activate the container after Show.
    progressBarContainer->SetActive(false);
    ShowTapHints(false, false);
    MatchHorseshoeHint->SetActive(false);
}

void MinigameScreen::Hide() {
    BaseUIScreen::Hide();
    progressBarContainer->SetActive(false);
    ShowTapHints(false, false);
}

void MinigameScreen::UpdateProgressBar(float ratio, float maxRatio) {
    const int percent = MinigamePercent(ratio, maxRatio);
    progressBarText->SetText(fmt::format("{}%", percent));
    // Filled from the rounded percent, so that bar and text agree: a ratio of 0.204 shows 20% and
    // fills 0.2.
    progressBarImage->fillAmount = static_cast<float>(percent) / 100;
}

void MinigameScreen::ShowTapHints(bool left, bool right) {
    TapOnLeftHint->SetActive(left);
    TapOnRightHint->SetActive(right);
}

void BuildMinigameScreens(MainUIManager& screens) {
    screens.MinigameScreen = BuildProgressScreen(*screens.layers.overlays);
    screens.MinigameCompleteScreen = BuildPraise(*screens.layers.overlays);
}

}  // namespace tallowin
