/*
 * Shows the tutorial's current title and text in a panel on the left and moves or hides that panel
 * when another screen needs the room. ShowMessage brings it in with a sound and sets the texts.
 * KeepClearOfTopRow changes its anchor and width, and KeepOutOfSight covers it up without going
 * through Hide.
 */
#include "game/hud/tutorial_message_screen.h"

#include "engine/scene/screen.h"
#include "engine/text/localization.h"
#include "game/core/sound_engine.h"
#include "game/hud/hud_layout.h"
#include "game/hud/hud_parts.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr float kTutorialPunch = 0.1f;
constexpr float kTutorialPunchTime = 0.7f;
constexpr float kTutorialLineGap = 2;

// Until the localization exists and is ready, the answer is left to right.
bool ReadsFromRight() {
    const Localization* texts = Localization::TryGet();
    return texts && texts->IsReady() && texts->ReadsRightToLeft();
}

}  // namespace

void TutorialMessageScreen::ShowMessage(const std::string& title, const std::string& content) {
    if (!tutorialVisible) {
        SoundEngine::Instance().PlayUIClip(UIClipType::NOTIFICATION);
        Log::Info("Shiowing tutorial message");
        Show();
        tutorialVisible = true;
    }
    TutorialTitle->SetText(title);
    TutorialContent->SetText(content);
}

void TutorialMessageScreen::Punch() {
    PunchPanel(*Content, kTutorialPunch, kTutorialPunchTime);
}

void TutorialMessageScreen::Hide() {
    Log::Info("Hiding tutorial message");
    BaseUIScreen::Hide();
}

void TutorialMessageScreen::KeepClearOfTopRow(bool flag) {
    if (flag) {
        const Vec2 window = Screen::Size();
        // In a window narrower than the limit the shop is scaled down, so the panel's offset and
        // greatest width are multiplied by the same factor to stay over the cart.
        const float shopScale = window.x / window.y < hud_layout::kShopNarrowAspect ? hud_layout::kShopNarrowScale : 1;
        // The cart is the shop's last column, which a language read from the right puts on the left.
        GetView()
            .Anchor(ReadsFromRight() ? kBottomLeft : kBottomRight, {0, hud_layout::kTutorialOverCartBottom * shopScale})
            .MaxWidth(hud_layout::kTutorialOverCartWidth * shopScale);
    } else {
        // Puts the panel back at the top left, at the height where BuildTutorialMessageScreen
        // placed it.
        GetView().Anchor(kTopLeft, {0, -hud_layout::kTutorialTop}).MaxWidth(hud_layout::kLeftColumnMaxWidth);
    }
}

void TutorialMessageScreen::KeepOutOfSight(bool flag) {
    // Only the widget's hidden flag changes, so the texts stay, can still be updated, and are
    // there when the flag is cleared.
    Widget::Of(GetView()).SetHidden(flag);
}

TutorialMessageScreen& BuildTutorialMessageScreen(UiParent safeArea) {
    View& view = AddLeftPanel(safeArea, "tutorial_message", hud_layout::kTutorialTop, hud_layout::kTutorialMaxHeight);
    auto& screen = view.Object().Add<TutorialMessageScreen>();

    Panel& plate = AddHudPlate(view).FillWidth().Column(kTutorialLineGap).Stretch();
    Rim(plate, Theme::kGold);
    // The punch acts on the plate and not on the view, whose anchor KeepClearOfTopRow moves.
    screen.Content = plate.Object();

    Widget& header = AddRow(plate).Gap(hud_layout::kGap);
    AddEmoji(header, "💡", Theme::kBodySize);
    screen.TutorialTitle = AddBody(header).Tint(Theme::kGreen).OneLine().FillWidth();
    screen.TutorialContent = AddLabel(plate, {}, Theme::kSmallSize, Theme::kInk);
    return screen;
}

}  // namespace tallowin
