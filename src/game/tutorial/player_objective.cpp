/*
 * Holds a step's completed flag and raises the events its listeners hang on; completing only sets
 * the flag, and it is TutorialManager that then calls HandleDone on its current step.
 */
#include "game/tutorial/player_objective.h"

#include "game/core/localization_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace tallowin {

void PlayerObjective::SetActive() {
    stepCompleted = false;
    OnStepActivate.Raise();
}

void PlayerObjective::HandleDone() {
    OnStepBecameCompleted.Raise();
}

std::string PlayerObjective::GetDesctiption() const {
    return LocalizationManager::GetLocalizedString(description);
}

void PlayerObjective::OnCompletedAndInactiveStep() {
    OnInactiveStep.Raise();
}

void PlayerObjective::CompleteAndNotify() {
    Complete();
    TutorialManager::Instance().NotifyObjetiveChanged();
}

}  // namespace tallowin
