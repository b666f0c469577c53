// The base of everything that the player can aim at and tap. Its collider, on it or below it, must be on the
// interactable layer.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"
#include "game/catalogue/action_data.h"
#include "platform/host_event.h"

namespace tallowin {

class InteractionSystem;
class Outline;

// The green line that marks what can be tapped, switched off.
Outline& AddFocusOutline(SceneObject& object);

class Interactable : public Component {
public:
    ActionType defaultAction = ActionType::PICK_UP;
    bool needOutline = true;
    // The object whose renderer is outlined, or all below it if it has none. Left null, this object.
    Ref<SceneObject> ToOutline;
    bool DestroyOutlineEachTime = false;
    bool canInteractWithoutAim = false;
    bool autoLoseFocusOnInteraction = true;
    // Acts when the finger lifts, which leaves room for a long press.
    bool interactionOnMouseUp = false;
    float longClickTime = 1.5f;

    // Focused, with its outline shown.
    bool ReadyForInteraction = false;
    bool CanInteract = true;

    // Before the object's own action, on every tap that fires it.
    Event<> OnInteractionDone;

    void ShowOutline(bool flag);
    // Fires the object's action, as a tap does.
    void Interaction(InteractionSystem& system);
    void StartLongClickCheck();
    void CheckLongClick();

    virtual void ShowOutlineImpl(bool flag);
    // Empty for none.
    virtual std::string GetInfo(InteractionSystem& /*system*/) { return {}; }
    // Where a tap comes in.
    virtual void OnInteraction(InteractionSystem& system);
    virtual void OnInteractionAction(InteractionSystem& system) = 0;
    // Null while the object offers no action.
    virtual const ActionData* GetDefaultAction(InteractionSystem& system);
    // What an aim that meets this object is taken to mean.
    virtual Interactable& AimTarget(InteractionSystem& /*system*/) { return *this; }
    virtual bool SupportsLongClick() { return false; }
    virtual std::vector<ActionData> GetAvailableActions(InteractionSystem& system);
    virtual bool CanBeInteracted(InteractionSystem& system);
    virtual bool IsReadyForInteraction(InteractionSystem& /*system*/) { return ReadyForInteraction; }
    virtual void HandleLongClick() {}
    virtual bool ShouldDisplayLongClickInteractionHint() { return false; }
    // The press ended, or drifted away, before it became a long one.
    virtual void LongClickEndBeforeFire(float /*clickTime*/) {}
    // Writes the hint line as the aim comes to rest on the object: the action's name, unless it has more to tell.
    virtual void ShowFocusHint(InteractionSystem& system, const ActionData& action);

    // Times a press. An object with no other work each frame sets `ticksOnlyWhilePressed`, and then costs nothing at
    // rest; one that overrides this calls it too.
    void FrameTick() override;
    bool ticksOnlyWhilePressed = false;

protected:
    bool checkingLongClick = false;

private:
    void OnPressHeld(Vec2 position);
    void EndLongClickCheck();

    Ref<Outline> outline;
    float clickTime = 0;
    Vec2 startClickPos;
    FingerId pressingFinger = kMouseFinger;
};

// One that its prefab gives an outline of its own, switched on and off with the focus, in place of the one that
// the base finds or makes on the first focus.
class OutlinedInteractable : public Interactable {
public:
    Ref<Outline> outlineFast;

    void ShowOutlineImpl(bool flag) override;

protected:
    // For what is tapped from behind the counter, where the player has no aim: tappable with or without it, and
    // outlined while it is.
    void SetTappable(bool flag);
};

}  // namespace tallowin
