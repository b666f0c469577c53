// How the player touches the world. It keeps the object under the aim focused, turns a tap on it into its action,
// carries one object in the player's hands, and runs the action buttons.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/tween/tween.h"
#include "game/catalogue/action_data.h"
#include "game/core/layers.h"
#include "game/core/singleton.h"

namespace tallowin {

class Camera;
class CardboxGeneral;
class Checkout;
class GrabbedObject;
class Interactable;
class Shelf;

class InteractionSystem : public Singleton<InteractionSystem> {
public:
    static constexpr Layer InteractionLayer = kInteractableLayer;
    static constexpr Layer SmallInteractableLayer = kSmallInteractableLayer;
    static constexpr LayerMask InteractionLayerMask = LayerMask{1} << InteractionLayer;
    static constexpr LayerMask SmallInteractableLayerMask = LayerMask{1} << SmallInteractableLayer;
    static constexpr float kDefaultPressScope = 20;
    // Pixels that a finger may drift before its long press is called off.
    static inline float PressScope = kDefaultPressScope;

    // The aim runs from the first through the second, which also carries the aim marker.
    Ref<SceneObject> RayStart;
    Ref<SceneObject> RayPoint;
    float InteractionDistance = 30;
    Ref<Camera> PlayerCamera;
    Ref<SceneObject> GrabPosition;
    float grabTime = 0.3f;
    std::vector<ActionData> objectActions;
    bool ChangeGrabbedObjectLayer = false;
    bool autoDestroyEmptyCardbox = false;

    Event<ActionType> OnActionDone;
    Event<GrabbedObject&> OnObjectGrabbed;
    Event<GrabbedObject&> OnGrabbedThrowed;

    const ActionData& GetAction(ActionType type) const { return actionsMap.at(type); }
    void ShowAim(bool flag);
    void LockInput(bool flag) { inputLocked = flag; }
    Interactable* Focused() const { return toInteract.Get(); }
    void HandleLongClicked(Interactable& inter);
    void UpdateToolActive();

    // Without the default handling the object stays where it is: furniture steers itself.
    void GrabObject(GrabbedObject& obj, bool defaultGrabHandling, bool instantMove);
    // Lets it fall.
    void LeaveGrabbed(GrabbedObject& obj);
    void ResetGrabbed();
    GrabbedObject* GetGrabbedObject() const { return CurrentGrabbedObject.Get(); }
    CardboxGeneral* GetGrabbedCardbox() const;
    // For what is put into a carried box: it is drawn with the box until that is thrown.
    void AddGrabbedObjectChangedLayer(SceneObject& object);
    void AddGrabbedObjectChangedLayer(const std::vector<SceneObject*>& objects);
    // For what is taken out of it: the item and all below it return to the world.
    void RemoveGrabbedObjectChangedLayer(SceneObject& item);
    Vec3 GetThrowDirection() const;

    // What an action button does.
    void PerformAction(ActionType type);

    void UpdateCurrentShelf(Shelf* shelf);
    Shelf* GetCurrentShelf() const { return CurrentShelf.Get(); }
    void SetCurrentCheckout(Checkout& checkout);
    Checkout* CurrentCheckout() const { return currentCheckout.Get(); }
    bool CanScanProduct(const Checkout* checkout) const;

    void ShowInteractionInfo(const std::string& info, const std::string& extraInfo = {});
    void HideInteractionInfo();
    // Keeps a hint that was just shown from being hidden by an aim that hits nothing.
    void ResetForNewMessage();
    bool CanHideMessage() const;

    void OnCreated() override;
    void OnFirstFrame() override;
    void FrameTick() override;
    // Something in the world has answered the player: unless it made a sound of its own this frame, it gets a click,
    // late, when everything it set off has had its say.
    void AnswerWithSound() { answeredThisFrame = true; }
    void LateTick() override;
    void OnDestroyed() override { PressScope = kDefaultPressScope; }

private:
    bool answeredThisFrame = false;

    // Aim and taps: interaction_system.cpp.
    Vec3 AimDirection() const;
    void CheckInteractionPossible();
    void OnAimMissed();
    void Focus(Interactable& target);
    void RefuseFocus(Interactable& target);
    void DropFocus();
    void CheckInteractionDone();
    void CheckInteraction();
    Interactable* FindUnderPointer() const;
    void TapFocused();
    void TapWithoutAim();

    // The hands and the action buttons: interaction_system_hands.cpp.
    void MoveToToolLayer(GrabbedObject& obj);
    void RestoreLayers();
    void PullClearOfWalls(SceneObject& object) const;
    void Release(GrabbedObject& obj, Vec3 direction);
    void Throw(GrabbedObject& obj);
    void SetOpen(GrabbedObject& obj, bool open);
    void Place(GrabbedObject& obj);
    void PlaceOnShelf(GrabbedObject& obj, Shelf& shelf);
    void LeaveCheckout();

    std::map<ActionType, ActionData> actionsMap;
    Ref<Interactable> toInteract;
    // Whose long-press hint is on the line, so that it is written once and not on every frame.
    Ref<Interactable> longClickHinted;
    Ref<GrabbedObject> CurrentGrabbedObject;
    Tween grabMove;
    Tween grabTurn;
    Ref<Shelf> CurrentShelf;
    Ref<Checkout> currentCheckout;
    std::vector<Ref<SceneObject>> grabbedObjectChangedLayer;
    // -1 while there is nothing to restore.
    int lastGrabbedObjectLayer = -1;
    bool inputLocked = false;
    bool aimShowing = true;
    bool foundInteracted = false;
    double messageTime = 0;
};

}  // namespace tallowin
