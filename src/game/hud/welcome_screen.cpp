/*
 * Builds the greeting: a morning landscape with a card on it that holds a title, a text, three
 * pictured promises and a confirm button. It needs no class of its own, as a plain BaseUIScreen
 * does the showing and hiding, and the button hands control to GameManager.
 */
#include "game/hud/welcome_screen.h"

#include "game/core/game_manager.h"
#include "game/hud/animated_button.h"
#include "game/hud/hud_parts.h"
#include "game/hud/landscape.h"

namespace tallowin {
namespace {

constexpr float kWelcomeCardWidth = 640;
constexpr float kCardBottomMargin = 110;
constexpr float kLeaveTime = 0.4f;
constexpr float kWelcomePictureSize = 64;
constexpr float kConfirmWidth = 320;

// FillWidth on each tile shares the row out between the promises, and the padding is half a gap
// one way and a full gap the other.
void AddPromise(UiParent row, const char* emoji, const char* key) {
    Panel& tile = AddTile(row).FillWidth().Padding(Theme::kGap / 2, Theme::kGap).Align(kTopCentre);
    AddEmoji(tile, emoji, kWelcomePictureSize);
    AddLabel(tile, key, Theme::kSmallSize, Theme::kInk).AlignText(TextAlign::Centre);
}

}  // namespace

BaseUIScreen& BuildWelcomeScreen(UiParent layer) {
    View& view = AddView(layer, "welcome_screen", Transition::Pop);
    // Only the time to leave is set here. The time to appear stays the view's own.
    view.hideTime = kLeaveTime;
    auto& screen = view.Object().Add<BaseUIScreen>();
    AddLandscape(view, LandscapeHour::Morning);

    // The last padding is 110 in place of the safe margin, which keeps the card clear of the
    // landscape's lower edge.
    view.body =
        AddSafeArea(view).Padding(Theme::kSafeMargin, Theme::kSafeMargin, Theme::kSafeMargin, kCardBottomMargin);
    Panel& card = AddCard(*view.body).Width(kWelcomeCardWidth);
    AddTitle(card, "WELCOME_TITLE").Tint(Theme::kRed).OneLine();
    AddBody(card, "WELCOME_TEXT").AlignText(TextAlign::Centre);

    Widget& promises = AddRow(card).Stretch();
    AddPromise(promises, "🧺", "WELCOME_STORE");
    AddPromise(promises, "🐴", "WELCOME_STABLE");
    AddPromise(promises, "🛠️", "WELCOME_WORKSHOP");

    auto& confirm = AddConfirmButton<AnimatedButton>(AddRow(card), "welcome_confirm", "WELCOME_CONFIRM");
    // The click does not hide the screen here. What follows is up to GameManager.
    confirm.Width(kConfirmWidth).OnClick(screen, [] { GameManager::Instance().CofirmWelcomeMessage(); });
    return screen;
}

}  // namespace tallowin
