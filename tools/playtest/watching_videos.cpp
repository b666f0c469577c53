/*
 * Handles the two things that cover the game's screen, the video card and the bonus offer, by
 * pressing their buttons and waiting on the state of their views. Watching and skipping share the
 * same start and the same end, and differ only in whether the close button is pressed between
 * them.
 */
#include "playtest/watching_videos.h"

#include "engine/scene/scene.h"
#include "engine/ui/view.h"
#include "game/core/game_manager.h"
#include "game/hud/income_bonus_screen.h"
#include "game/hud/main_ui_manager.h"
#include "sdk/house_card.h"

namespace tallowin {

void WatchVideo(Robot& robot, std::string_view button) {
    StartVideo(robot, button);
    WaitForVideoToClose(robot.GetSession());
}

void SkipVideo(Robot& robot, std::string_view button) {
    StartVideo(robot, button);
    robot.Press("house_card_close");
    WaitForVideoToClose(robot.GetSession());
}

void StartVideo(Robot& robot, std::string_view button) {
    robot.Press(button);
    robot.GetSession().WaitUntil("a video to start", [] { return Robot::CanPress("house_card_close"); });
}

void WaitForVideoToClose(Session& session) {
    // The card must be in the scene already, as the result of Find is used unchecked.
    const View& view = *Scene::Get().Find<HouseCard>()->view;
    session.WaitUntil("the video to close", [&view] { return view.State() == ViewState::Hidden; });
}

namespace {

const View& BonusOffer() {
    return GameManager::Instance().mainUIManager->IncomeBonusScreen->GetView();
}

}  // namespace

bool IsBonusOffered() {
    const View& offer = BonusOffer();
    // An offer that is still opening counts too, since it is already in the player's way.
    return offer.State() == ViewState::Showing || offer.State() == ViewState::Visible;
}

// Does nothing when no offer is up, so it can be called at any moment. An offer caught while
// Showing is first waited for until Visible, and the press comes only then.
void TakeOfferedBonus(Robot& robot) {
    if (!IsBonusOffered()) return;
    const View& offer = BonusOffer();
    robot.GetSession().WaitUntil("the bonus offer to open", [&] { return offer.State() == ViewState::Visible; });
    robot.Press("income_bonus_free");
    robot.GetSession().WaitUntil("the bonus offer to close", [&] { return offer.State() == ViewState::Hidden; });
}

}  // namespace tallowin
