// The steps that ask the player to tap something in the world: the family's model, tapping any object of a kind, and
// taking a tool from its stand. Each marks its object with the floating arrow.
#pragma once

#include <string>
#include <vector>

#include "game/tutorial/player_objective.h"

namespace tallowin {

class Interactable;

// Where the arrow floats over an object: on top of what it draws, or at its origin when it draws nothing or when
// `forceUseTargetTransformPosition`; then moved by `offset`.
Vec3 GetArrowPos(const SceneObject& object, bool forceUseTargetTransformPosition, Vec3 offset);
// What the object and, when it draws nothing itself, those below it draw.
Bounds ObjectBounds(const SceneObject& object);

// What the steps that mark their target with the floating arrow share: whether they do, and where over the target it
// floats.
class ArrowPointer {
public:
    bool ShowArrow = true;
    Vec3 ArrowPosDiff{0, 0.2f, 0};
    bool ForceUseTargetTransformPosition = false;

protected:
    // The floating arrow when `ShowArrow`, and the arrow that the player carries when `playersArrowToo`.
    void PointAt(SceneObject& target, bool playersArrowToo = false) const;
    // Takes both arrows down; one that was not up stays down.
    static void StopPointing(bool playersArrowToo = false);
};

class InteractObjective : public PlayerObjective, public ArrowPointer {
public:
    std::vector<Ref<Interactable>> InteractObjects;

    // With nothing to tap, it counts as done but leaves the tutorial where it is.
    void SetActive() override;
    void HandleDone() override;
    // A tap on any of the objects.
    virtual void InteractionDone();
};

// Any interactable of a kind below a parent, as they lie when the step begins.
class InteractableOfType : public InteractObjective {
public:
    Ref<SceneObject> Parent;
    // One of the names that ObjectsOfType knows.
    std::string TypeName = "Cardbox";

    void SetActive() override;
};

// The stand of one of the stable's tools.
class InteractWithToolPickup : public InteractObjective {
public:
    std::string toolTypeId;
    // The arrow that the player carries also points at the stand.
    bool showFollowingArrow = false;

    void SetActive() override;
    void InteractionDone() override;
};

// The active interactables of a named kind among the children of `parent` ("Cardbox", "CardboxFurniture" or
// "Interactable"), in child order. An unknown name finds nothing.
std::vector<Interactable*> ObjectsOfType(const SceneObject& parent, const std::string& typeName);

// The arrow that the player carries; null lets it go.
void SetPlayersArrow(SceneObject* target);

}  // namespace tallowin
