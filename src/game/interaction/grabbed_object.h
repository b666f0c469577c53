// An object that the player can pick up, carry and throw.
#pragma once

#include <optional>

#include "game/interaction/interactable.h"

namespace tallowin {

class Collider;
class RigidBody;
class Shelf;

class GrabbedObject : public Interactable {
public:
    // The point of the object that sits in the hand. Left null, its origin.
    Ref<SceneObject> GrabedPosition;
    // Off while it is carried. Left null, the first at or below the object.
    Ref<Collider> _objectCollider;
    // Suits a body of 1 kg.
    float throwStrength = 200;
    std::vector<ActionType> HoldActions;
    bool grabbed = false;

    void Grab(bool instantMove);
    void HandleCollider(bool flag);
    // Where the object's origin goes, seen from the hand.
    Vec3 GetGrabShift() const;

    void OnInteractionAction(InteractionSystem& system) override;
    std::vector<ActionData> GetAvailableActions(InteractionSystem& system) override;

    virtual void PlaceItem(Shelf& /*shelf*/) {}
    // For the actions that the interaction system does not carry out itself.
    virtual void PerformAction(ActionType /*type*/) {}
    // Why its goods cannot go on the shelf; none when they can.
    virtual std::optional<std::string> GetCanPlaceInfo(Shelf& /*shelf*/) { return std::nullopt; }
    virtual void ThrowAway(Vec3 direction);
    // Whether it may move to the tool layer while carried. Furniture and its boxes stay among the world's objects.
    virtual bool IsCarriedOverWorld() const { return true; }

protected:
    Ref<RigidBody> rigid;
};

}  // namespace tallowin
