/*
 * Runs the tutorial steps that end on an action, a button click or a tab click. SetActive
 * subscribes a step to its event and puts up the hand or the arrow, the handler decides whether an
 * event counts and calls CompleteAndNotify, and HandleDone unsubscribes and takes the pointers
 * down. Hand and arrow go through the one TutorialManager that the steps share. The fields that
 * set up a step have to be filled before SetActive reads them.
 */
#include "game/tutorial/ui_objectives.h"

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/hud/action_button.h"
#include "game/hud/actions_screen.h"
#include "game/hud/main_ui_manager.h"
#include "game/interaction/interactable.h"
#include "game/interaction/interaction_system.h"
#include "game/store/cupboard.h"
#include "game/store/shelf.h"
#include "game/store/store.h"
#include "game/tutorial/interact_objective.h"
#include "game/tutorial/tutorial_manager.h"
#include "platform/log.h"

namespace tallowin {
namespace {

// Only the first live cupboard is looked at; if it has no shelves the result is null, and the step
// then shows no arrow.
SceneObject* FirstShelfOfStore() {
    for (const Ref<Cupboard>& cupboard : Environment::Instance().store->Cupboards()) {
        if (!cupboard) continue;
        const auto& shelves = cupboard->Shelves();
        return shelves.empty() ? nullptr : &shelves.front()->Object();
    }
    return nullptr;
}

void CollectButtons(const SceneObject& parent, const std::string& prefix, std::vector<Ref<Button>>& found) {
    for (SceneObject* child : parent.Children()) {
        // An inactive child is skipped with everything below it, so a hidden panel adds no
        // buttons.
        if (!child->IsActive()) continue;
        if (child->name.starts_with(prefix)) {
            if (auto* button = child->Find<Button>()) found.emplace_back(*button);
        }
        CollectButtons(*child, prefix, found);
    }
}

}  // namespace

std::vector<Ref<Button>> ButtonsNamed(const SceneObject& parent, const std::string& prefix) {
    std::vector<Ref<Button>> found;
    CollectButtons(parent, prefix, found);
    return found;
}

void ActioneDoneObjective::SetActive() {
    PlayerObjective::SetActive();
    actionsDoneCounter = 0;
    shownArrow = false;
    InteractionSystem::Instance().OnActionDone.Subscribe(*this, &ActioneDoneObjective::OnActionDone);
    if (showHand) {
        for (const Ref<ActionButton>& button : GameManager::Instance().mainUIManager->ActionsScreen->ActionButtons) {
            // The hand goes to the first button that offers the action as the step begins; if none
            // does, no hand appears.
            if (!button || button->CurrentAction.actionType != ActionType) continue;
            TutorialManager::Instance().ShowGuiHand(button->Object(), handShift, handRotation,
                                                    /*overrideSorting=*/true);
            break;
        }
    }
    SceneObject* target = interactableToShowArrow ? &interactableToShowArrow->Object() : nullptr;
    if (!target && showArrowOnFurniture) target = FirstShelfOfStore();
    if (target) {
        TutorialManager::Instance().ShowTutorialArrow(
            GetArrowPos(*target, forceUseTargetTransformPosition, arrowOffset), *target);
        // Remembered so that HandleDone takes down only an arrow that this step put up.
        shownArrow = true;
    }
}

void ActioneDoneObjective::OnActionDone(tallowin::ActionType type) {
    if (type != ActionType || stepCompleted) return;
    // With ActionsNumber at 3, two matching actions bring the counter to 1 and 2, and the third
    // completes the step.
    if (++actionsDoneCounter >= ActionsNumber) CompleteAndNotify();
}

void ActioneDoneObjective::HandleDone() {
    PlayerObjective::HandleDone();
    InteractionSystem::Instance().OnActionDone.Unsubscribe(*this);
    if (showHand) TutorialManager::Instance().HideGuiHand();
    if (shownArrow) TutorialManager::Instance().HideArrow();
}

void PressButtonObjective::SetActive() {
    PlayerObjective::SetActive();
    for (const Ref<Button>& button : ButtonsToCheck) {
        if (button) button->Clicked.Subscribe(*this, &PressButtonObjective::OnButtonClicked);
    }
    // kNoHand is -1, which would pass the size test and turn into a huge index in the cast, so it
    // is ruled out first.
    if (ButtonIndexToFocus != kNoHand && ButtonIndexToFocus < std::ssize(ButtonsToCheck)) {
        if (const Ref<Button>& focused = ButtonsToCheck[static_cast<std::size_t>(ButtonIndexToFocus)]) {
            TutorialManager::Instance().ShowGuiHand(focused->Object(), HandShift, HandRotation, false);
        }
    }
}

void PressButtonObjective::OnButtonClicked() {
    Log::Info("Button clicked tutorial");
    CompleteAndNotify();
}

void PressButtonObjective::HandleDone() {
    PlayerObjective::HandleDone();
    // Goes over the list that SetActive subscribed to, so the list must not change while the step
    // is active.
    for (const Ref<Button>& button : ButtonsToCheck) {
        if (button) button->Clicked.Unsubscribe(*this);
    }
    TutorialManager::Instance().HideGuiHand();
}

void PressNamedButtonsObjective::SetActive() {
    // The list has to be built before the base call, which subscribes to what is in it; buttons
    // that appear later are not heard.
    ButtonsToCheck = parent ? ButtonsNamed(*parent, ButtonsName) : std::vector<Ref<Button>>{};
    PressButtonObjective::SetActive();
}

void PressTabObjective::SetActive() {
    PlayerObjective::SetActive();
    // A tab tells whether the player or the game switched it; only the player's click counts.
    Ui::Get().Operated.Subscribe(*this, &PressTabObjective::OnOperated);
    if (TabIndexToFocus != PressButtonObjective::kNoHand && TabIndexToFocus < std::ssize(TabsToCheck)) {
        if (const Ref<Toggle>& focused = TabsToCheck[static_cast<std::size_t>(TabIndexToFocus)]) {
            TutorialManager::Instance().ShowGuiHand(focused->Object(), HandShift, HandRotation, false);
        }
    }
}

void PressTabObjective::OnOperated(Control& control) {
    // Operated is not tied to one tab, so the control is matched by address against the list.
    const bool listed = std::ranges::any_of(TabsToCheck, [&](const Ref<Toggle>& tab) { return tab.Get() == &control; });
    if (!listed) return;
    Log::Info("Tab clicked tutorial");
    CompleteAndNotify();
}

void PressTabObjective::HandleDone() {
    PlayerObjective::HandleDone();
    Ui::Get().Operated.Unsubscribe(*this);
    TutorialManager::Instance().HideGuiHand();
}

}  // namespace tallowin
