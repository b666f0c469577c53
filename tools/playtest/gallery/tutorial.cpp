// The tutorial's panel with each way it points: the arrow over a person and over a thing, the hand on the shop's
// buttons and the arrow that the player carries; then the quest panel of a player who has done the tutorial.
#include "game/clients/talkable_client.h"
#include "game/quests/quests_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "playtest/first_run.h"
#include "playtest/gallery/features.h"
#include "playtest/passing_time.h"
#include "playtest/prepared_saves.h"
#include "playtest/scenarios.h"
#include "playtest/shopping.h"

namespace tallowin {
namespace {

constexpr float kQuestHour = 15;
// The licences tab, and the walk to the stable.
constexpr int kLicencesLesson = 16;
constexpr int kStableLesson = 19;

void LookAtArrow(Photographer& photographer) {
    if (const SceneObject* target = TutorialManager::Instance().ArrowTarget()) {
        photographer.robot.LookAt(target->Position() + kUp);
    }
}

}  // namespace

void ShootTutorial(Photographer& photographer) {
    Robot& robot = photographer.robot;
    GetIntoGame(robot);
    photographer.session.WaitUntil("the first step", [] { return TutorialManager::Instance().ActiveStep(); });
    LookAtArrow(photographer);
    photographer.Shoot("neighbour");
    FollowTutorialStep(robot);
    LookAtArrow(photographer);
    photographer.Shoot("computer");
    FollowTutorialStep(robot);
    photographer.Shoot("hand_on_a_product");
    FollowTutorialStep(robot);
    photographer.Shoot("hand_on_the_order");
    FollowTutorialStep(robot);
    photographer.Shoot("carried_arrow_to_the_delivery");
    // The box, opening it, the shelf, the price tag, the sign and the checkout.
    for (const char* name : {"box", "hand_on_open", "shelf", "price_tag", "sign", "checkout"}) {
        FollowTutorialStep(robot);
        LookAtArrow(photographer);
        photographer.Shoot(name);
    }

    // Later lessons, from a store that has come that far.
    const auto startAtLesson = [&](int step) {
        PreparedSave save = RichSave();
        save.tutorialStep = step;
        save.licenses = {0};
        photographer.session.StartScratchGame();
        StartFrom(photographer.session, save);
        GetIntoGame(robot);
        if (TutorialManager::Instance().IsCompleted()) return;
        photographer.session.WaitUntil("the lesson", [] { return TutorialManager::Instance().ActiveStep(); });
    };
    startAtLesson(kLicencesLesson);
    GoToComputer(robot);
    photographer.Shoot("hand_on_the_licences_tab");
    FollowTutorialStep(robot);
    photographer.Shoot("hand_on_a_licence");
    startAtLesson(kStableLesson);
    photographer.Shoot("carried_arrow_to_the_stable");
    FollowTutorialStep(robot);
    LookAtArrow(photographer);
    photographer.Shoot("tool_stand");
    FollowTutorialStep(robot);
    LookAtArrow(photographer);
    photographer.Shoot("horse");

    startAtLesson(static_cast<int>(TutorialManager::Instance().PlayerObjectives.size()));
    HurryToHour(robot, kQuestHour);
    photographer.Shoot("quest");
}

}  // namespace tallowin
