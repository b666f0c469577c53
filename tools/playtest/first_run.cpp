/*
 * Brings a started game to the point where the player can walk, pressing buttons and moving as a
 * player would. GetIntoGame waits for the save, then meets the age question, the consent banner
 * and the welcome in that order, and passes over those that don't come up. Once the HUD is clear
 * it practises looking and walking if the tutorial is open. Each step waits for a state of the
 * game instead of a fixed time, so the steps must run in this order.
 */
#include "playtest/first_run.h"

#include <algorithm>

#include "consent/age_popup.h"
#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "engine/ui/view.h"
#include "game/core/game_manager.h"
#include "game/hud/actions_screen.h"
#include "game/hud/controls_tutorial_screen.h"
#include "game/hud/main_ui_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "playtest/passing_time.h"

namespace tallowin {
namespace {

constexpr float kGlance = 0.2f;
constexpr double kShuffleTime = 0.1;

MainUIManager& Screens() {
    return *GameManager::Instance().mainUIManager;
}

bool IsPlaying() {
    return Screens().ActionsScreen->IsVisible();
}

}  // namespace

void WaitForBringUp(Session& session) {
    session.WaitUntil("the save to load", [] { return GameManager::Instance().IsInitialized(); });
}

void DeclareAge(Robot& robot, int age) {
    robot.GetSession().WaitUntil("the age question", [] { return Robot::CanPress("age_confirm"); });
    const Slider& slider = *Scene::Get().Find<AgePopup>()->ageSlider;
    // The slider's starting value sets the number and direction of the presses, counting on one
    // year for each. From 13 to 18 is five presses of plus, from 20 to 18 two of minus, and an
    // equal age needs none.
    const int years = age - static_cast<int>(slider.Value());
    for (int step = 0; step < std::abs(years); ++step) robot.Press(years > 0 ? "age_plus" : "age_minus");
    robot.Press("age_confirm");
}

void PractiseLooking(Robot& robot) {
    const SceneObject& eyes = *PlayerManager::Instance()._playerObject->CameraTransform;
    // Worked out before the head turns, because eyes is the live camera. Taken after the glance,
    // it would not lead back to where the player first looked.
    const Vec3 ahead = eyes.Position() + eyes.Forward();
    robot.LookAt(ahead + eyes.Right() * kGlance);
    robot.LookAt(ahead);
    robot.GetSession().WaitUntil("the lesson on walking",
                                 [] { return Screens().ControlsTutorialScreen->MoveScreen->IsActive(); });
}

void PractiseWalking(Robot& robot) {
    // The push is aimed one step along the player's own forward direction, so it works wherever
    // the player stands.
    robot.PushTowards(Robot::Position() + PlayerManager::Instance()._playerObject->Object().Forward(), kShuffleTime);
    robot.GetSession().WaitUntil("the controls tutorial to close",
                                 [] { return !Screens().ControlsTutorialScreen->IsVisible(); });
}

void GetIntoGame(Robot& robot, const Answers& answers) {
    Session& session = robot.GetSession();
    WaitForBringUp(session);

    // Ends as soon as play has begun or one of the buttons can be pressed, so a screen that never
    // comes doesn't hold up the run.
    const auto awaitScreen = [&session](std::initializer_list<std::string_view> buttons) {
        session.WaitUntil("play to start",
                          [&] { return IsPlaying() || std::any_of(buttons.begin(), buttons.end(), Robot::CanPress); });
    };
    // Later buttons are listed too: when the age question is skipped, the wait ends at the consent
    // banner or the welcome, and the test below finds nothing to answer.
    awaitScreen({"age_confirm", "consent_accept_all", "welcome_confirm"});
    if (Robot::CanPress("age_confirm")) DeclareAge(robot, answers.age);

    awaitScreen({"consent_accept_all", "welcome_confirm"});
    if (Robot::CanPress("consent_accept_all")) {
        robot.Press(answers.acceptsConsent ? "consent_accept_all" : "consent_deny_all");
    }

    awaitScreen({"welcome_confirm"});
    // The wait also ends when play has begun without a welcome, and then there is no button to
    // press.
    if (!IsPlaying()) robot.Press("welcome_confirm");
    // The HUD can be visible while the black fade still covers it, so both are awaited before the
    // tutorial is looked for.
    session.WaitUntil("the HUD", [] { return IsPlaying() && Screens().BlackFade->State() == ViewState::Hidden; });

    if (Screens().ControlsTutorialScreen->IsVisible()) {
        PractiseLooking(robot);
        PractiseWalking(robot);
    }
    if (session.playsAtNight) HurryToNight(robot);
}

}  // namespace tallowin
