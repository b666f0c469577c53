/*
 * Walks through PlayerObjectives by index. ShowTutorial takes the saved index, tells the steps
 * before it that they are behind the player and shows the current one; NotifyObjetiveChanged
 * finishes a completed step, advances the index and the saved count together and starts the pause
 * that leads to the next ShowCurrent. During that pause CurrentStep already names the next step
 * while `activeStep` is null. An index at or past the list's size means that the tutorial is over.
 */
#include "game/tutorial/tutorial_manager.h"

#include <algorithm>
#include <array>

#include "engine/scene/scene.h"
#include "engine/text/localization.h"
#include "game/core/game_manager.h"
#include "game/core/helpers/movers.h"
#include "game/core/localization_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/main_ui_manager.h"
#include "game/publishing/analytics_manager.h"
#include "game/save/data_saver.h"
#include "game/tutorial/player_objective.h"
#include "game/tutorial/pointing_hand.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr float kPauseBetweenSteps = 0.2f;

// The enum's value is the index here, so both must keep the same order: GiveTheChange is 3 and
// picks HINT_GIVE_CHANGE. The same goes for ErrorHint and errorHints.
constexpr std::array initialHints{"HINT_TAP_PRODUCT",   "HINT_TAP_MONEY", "HINT_TAP_CARD",     "HINT_GIVE_CHANGE",
                                  "HINT_ENTER_PAYMENT", "HINT_SET_PRICE", "HINT_SCAN_GYM_BAND"};
constexpr std::array errorHints{"HINT_WRONG_PAYMENT", "HINT_NOT_ENOUGH", "HINT_CANNOT_MORE", "HINT_CHANGE_TOO_MUCH"};

}  // namespace

void TutorialManager::OnFirstFrame() {
    Localization::Get().LocaleChanged.Subscribe(*this, &TutorialManager::OnLocaleChanged);
}

void TutorialManager::OnLocaleChanged() {
    Log::Info("Locale changed ");
    // tutorialVisible stays true after the last step, so the index is tested as well; CurrentStep
    // must not be called past the end.
    if (tutorialVisible && HasCurrentStep()) UpdateTutorialLabels();
}

bool TutorialManager::HasCurrentStep() const {
    return currentObjective < std::ssize(PlayerObjectives);
}

PlayerObjective& TutorialManager::CurrentStep() const {
    return *PlayerObjectives[static_cast<std::size_t>(currentObjective)];
}

bool TutorialManager::IsCompleted() const {
    return DataSaver::Instance().GetTutorialStep() >= std::ssize(PlayerObjectives);
}

void TutorialManager::ShowTutorial() {
    currentObjective = DataSaver::Instance().GetTutorialStep();
    tutorialVisible = HasCurrentStep();
    // The saved count may exceed the list: 35 saved with 30 steps calls 30 of them.
    const std::size_t behind = std::min(static_cast<std::size_t>(currentObjective), PlayerObjectives.size());
    for (std::size_t index = 0; index < behind; ++index) PlayerObjectives[index]->OnCompletedAndInactiveStep();
    if (tutorialVisible) ShowCurrent();
}

void TutorialManager::ShowCurrent() {
    // Set before SetActive, in which the step may complete and clear it again. Set afterwards, it
    // would name a finished step, and ShowCurrentAfterPause would not show the next.
    activeStep = CurrentStep();
    Log::Info("Setting objective : {}", activeStep->Object().name);
    activeStep->SetActive();
    // The step may have found itself done already, and may have been the last.
    if (!HasCurrentStep()) return;
    UpdateTutorialLabels();
    AnalyticsManager::ReportTutorial(currentObjective);
}

Routine TutorialManager::ShowCurrentAfterPause() {
    co_await Seconds(kPauseBetweenSteps);
    // A step completed during the pause starts a second routine; the first to wake shows the step,
    // and the other finds activeStep set.
    if (HasCurrentStep() && !activeStep) ShowCurrent();
}

void TutorialManager::UpdateTutorialLabels() {
    Log::Info("Updating labels");
    const PlayerObjective& step = CurrentStep();
    const char* title = step.TutorialObjective ? "TUTORIAL_TITLE" : "TUTORIAL_OBJECTIVE";
    GameManager::Instance().ShowTutorialMessage(LocalizationManager::GetLocalizedString(title), step.GetDesctiption());
}

void TutorialManager::NotifyObjetiveChanged() {
    if (!HasCurrentStep()) return;
    Log::Info("Notified tutorial changed");
    UpdateTutorialLabels();
    PlayerObjective& step = CurrentStep();
    if (!step.IsCompleted()) return;

    MainUIManager& screens = *GameManager::Instance().mainUIManager;
    SoundEngine::Instance().PlayGameEffect(GameplayEffect::TUTORIAL_DONE);
    screens.PunchTutorial();
    // HandleDone runs while the index still names this step. Clearing activeStep afterwards lets
    // ShowCurrentAfterPause go ahead.
    step.HandleDone();
    activeStep = nullptr;
    ++currentObjective;
    DataSaver::Instance().IncreaseTutorialStep();
    if (HasCurrentStep()) {
        StartRoutine(ShowCurrentAfterPause());
    } else {
        screens.HideTutorial();
    }
}

void TutorialManager::CompleteCurrentStep() {
    if (HasCurrentStep()) CurrentStep().CompleteAndNotify();
}

void TutorialManager::ShowTutorialArrow(Vec3 position, SceneObject& followed) {
    if (!tutorialArrow) tutorialArrow = Scene::Spawn(arrowTemplate);
    // The position comes before SetFollowed, since the arrow keeps the offset that it has at that
    // moment.
    tutorialArrow->Object().SetPosition(position);
    tutorialArrow->Object().SetActive(true);
    tutorialArrow->SetFollowed(followed);
    arrowTarget = followed;
}

void TutorialManager::HideArrow() {
    if (tutorialArrow) tutorialArrow->Object().SetActive(false);
    arrowTarget = nullptr;
}

void TutorialManager::ShowGuiHand(SceneObject& parent, Vec3 shift, Vec3 rotation, bool overrideSorting) {
    GuiHand->PointAt(parent, Vec2(shift), rotation, overrideSorting);
}

void TutorialManager::HideGuiHand() {
    GuiHand->Hide();
}

bool TutorialManager::ShouldShowInitialInteractionHints() {
    // With the default of 5, hints show at 4 checkouts and stop at 5; nothing sets the flag back,
    // so they stay off from then on.
    if (DataSaver::Instance().GetCheckouts() >= checkoutsForHints) initialInteractionHints = false;
    return initialInteractionHints;
}

bool TutorialManager::ShowInitialInteractionHint(InitialIteractionHint kind, bool left) {
    if (!ShouldShowInitialInteractionHints()) return false;
    const std::string text = GameManager::GetLocalizedHint(initialHints[static_cast<std::size_t>(kind)]);
    GameManager::Instance().ShowInfoMessage(text, /*extraLabel=*/{}, left);
    return true;
}

void TutorialManager::ShowInteractionError(ErrorHint kind, bool left) {
    const std::string text = GameManager::GetLocalizedHint(errorHints[static_cast<std::size_t>(kind)]);
    GameManager::Instance().ShowErrorMessage(text, left, /*time=*/-1);
}

}  // namespace tallowin
