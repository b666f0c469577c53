/*
 * Turns focus and taps into an object's action. The interaction system shows the outline to mark
 * the object ready, then passes a tap to OnInteraction, which either acts at once or starts timing
 * the press. A timed press is followed from FrameTick until the finger lifts, drifts too far or
 * has been held long enough, and each of these ends the timing before anything else happens.
 */
#include "game/interaction/interactable.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/outline.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/hud/main_ui_manager.h"
#include "game/interaction/interaction_system.h"

namespace tallowin {
namespace {

constexpr Color kFocusColor{0, 1, 0, 1};
constexpr float kFocusOutlineWidth = 5;

}  // namespace

Outline& AddFocusOutline(SceneObject& object) {
    return Scene::Spawn([&object]() -> Outline& {
        auto& added = object.Add<Outline>();
        added.mode = Outline::Mode::All;
        added.color = kFocusColor;
        added.width = kFocusOutlineWidth;
        added.SetEnabled(false);
        return added;
    });
}

void Interactable::ShowOutline(bool flag) {
    // Set here as well as in the base's ShowOutlineImpl, because an override such as
    // OutlinedInteractable's may switch nothing but its outline.
    ReadyForInteraction = flag;
    ShowOutlineImpl(flag);
}

void Interactable::ShowOutlineImpl(bool flag) {
    ReadyForInteraction = flag;
    if (!needOutline) return;

    if (!outline) {
        SceneObject& outlined = ToOutline ? *ToOutline : Object();
        Outline* found = outlined.Find<Outline>();
        // An outline that is about to be destroyed, as DestroyOutlineEachTime leaves behind, would
        // vanish while in use, so a new one is added instead.
        if (found && !found->IsDestroyPending()) outline = found;
        if (!outline && flag) outline = AddFocusOutline(outlined);
        if (!outline) return;
    }
    outline->SetEnabled(flag);
    // The reference is emptied as the outline goes, so that the next focus looks for one or adds
    // it again.
    if (!flag && DestroyOutlineEachTime) std::exchange(outline, nullptr)->DestroyComponent();
}

void Interactable::Interaction(InteractionSystem& system) {
    OnInteractionDone.Raise();
    OnInteractionAction(system);
    system.AnswerWithSound();
}

void Interactable::OnInteraction(InteractionSystem& system) {
    if (interactionOnMouseUp) {
        // No action yet: CheckLongClick decides between a tap and a long press, and
        // CanBeInteracted refuses the object meanwhile.
        ReadyForInteraction = false;
        StartLongClickCheck();
    } else {
        Interaction(system);
    }
}

const ActionData* Interactable::GetDefaultAction(InteractionSystem& system) {
    return &system.GetAction(defaultAction);
}

std::vector<ActionData> Interactable::GetAvailableActions(InteractionSystem& system) {
    return {system.GetAction(defaultAction)};
}

bool Interactable::CanBeInteracted(InteractionSystem& system) {
    return CanInteract && !checkingLongClick && !system.GetGrabbedObject();
}

void Interactable::ShowFocusHint(InteractionSystem& system, const ActionData& action) {
    system.ShowInteractionInfo(LocalizationManager::GetLocalizedString(action.actionName));
}

void Interactable::FrameTick() {
    if (CanInteract) CheckLongClick();
    // Comes after the check, so that ticking stops in the same frame as the press ends.
    if (ticksOnlyWhilePressed && !checkingLongClick) SetFrameTicking(false);
}

void Interactable::StartLongClickCheck() {
    clickTime = 0;
    checkingLongClick = true;
    if (SupportsLongClick()) GameManager::Instance().mainUIManager->StartLongClick();
    startClickPos = Input::Get().Pointer().position;
    // Remembered because the main pointer may pass to another finger during the press.
    pressingFinger = Input::Get().Pointer().finger;
    SetFrameTicking(true);
}

// Follows the finger that pressed, so that a thumb landing on the stick meanwhile changes nothing.
void Interactable::CheckLongClick() {
    if (!checkingLongClick) return;

    const Input& input = Input::Get();
    const auto finger = std::ranges::find(input.Fingers(), pressingFinger, &Finger::id);
    if (finger != input.Fingers().end()) return OnPressHeld(finger->position);

    // A finger that a loss of focus took away, or that left while the object took no input, made no tap.
    const bool lifted = std::ranges::any_of(input.FingerChanges(), [this](const FingerChange& change) {
        return change.finger == pressingFinger && change.phase == FingerPhase::Up &&
               glm::distance(change.position, startClickPos) <= InteractionSystem::PressScope;
    });
    // Clears the flag before the action runs, so that the action already finds the object free for
    // a new press. The time held is kept for the call below.
    EndLongClickCheck();
    if (lifted && interactionOnMouseUp) {
        Interaction(InteractionSystem::Instance());
    } else if (clickTime > 0) {
        LongClickEndBeforeFire(clickTime);
    }
}

void Interactable::OnPressHeld(Vec2 position) {
    // Measured from where the press began, so slow drifting adds up: on a screen 1920 pixels wide
    // the limit is 19.2 pixels.
    if (glm::distance(position, startClickPos) > InteractionSystem::PressScope) {
        EndLongClickCheck();
        LongClickEndBeforeFire(clickTime);
        return;
    }
    // With the default of 1.5 seconds, a press held for 0.75 shows as 0.5. Once the limit is
    // reached the press is over, and lifting the finger later makes no tap.
    clickTime += Time::Delta();
    if (clickTime < longClickTime) {
        GameManager::Instance().mainUIManager->UpdateLongClick(clickTime / longClickTime);
    } else {
        EndLongClickCheck();
        HandleLongClick();
    }
}

void Interactable::EndLongClickCheck() {
    checkingLongClick = false;
    GameManager::Instance().mainUIManager->EndLongClick();
}

void OutlinedInteractable::ShowOutlineImpl(bool flag) {
    if (outlineFast) outlineFast->SetEnabled(flag);
}

void OutlinedInteractable::SetTappable(bool flag) {
    CanInteract = flag;
    canInteractWithoutAim = flag;
    // Goes through ShowOutline rather than the outline itself, since that also sets
    // ReadyForInteraction.
    ShowOutline(flag);
}

}  // namespace tallowin
