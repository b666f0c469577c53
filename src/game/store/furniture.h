// A piece that the player places and moves. While it is carried it slides over the floor in front of the player, and
// shows by its colour whether it may be set down there.
#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"
#include "game/core/interfaces.h"
#include "game/core/layers.h"
#include "game/interaction/grabbed_object.h"

namespace tallowin {

class FurnitureData;
class MaterialSaver;
class MeshRenderer;

class Furniture : public GrabbedObject, public ISavable {
public:
    // It ticks only while it is being placed.
    Furniture() { SetPhysicsTicking(false); }

    static constexpr Layer FloorLayer = kFloorLayer;

    const FurnitureData* furnitureData = nullptr;
    // The first save gives it one.
    int furnitureId = -1;
    // Of the rays that look for walls.
    float checkHeight = 1;
    // Shown only while it is carried.
    std::vector<Ref<MeshRenderer>> PlacingHintRenderers;
    std::vector<ActionData> RotateActions;
    // Carries it at DragDistance, however far away it was picked up.
    bool OverrideDragDistance = false;
    float DragDistance = 2;

    void StartMoving(bool newF);
    void SetBlockMoving(bool flag) { blockMoving = flag; }
    void BlockCanInteract() { CanInteract = false; }
    void UnlockCanInteract() { CanInteract = true; }
    bool CanPlace() const { return canPlace; }

    virtual bool CheckInsideShop() const;
    virtual void ShowForPlacing();
    virtual void SetOnPlace();
    // Both are empty by design: plain furniture has nothing to prepare or to save.
    virtual void OnSpawnedForPlacement() {}
    void SaveData(bool /*force*/) override {}

    void OnInteractionAction(InteractionSystem& sourceContext) override;
    std::vector<ActionData> GetAvailableActions(InteractionSystem& sourceContext) override;
    void PerformAction(ActionType type) override;
    bool IsCarriedOverWorld() const override { return false; }

    void PhysicsTick() override;
    void OnTriggerStay(Collider& other) override;

protected:
    static constexpr int kSides = 4;

    struct Stand {
        Vec3 position;
        // Euler degrees.
        Vec3 rotation;
    };

    // On how many of its sides a wall of these layers lies.
    int CountWallsAround(LayerMask walls) const;
    // Where it stands or, while it is carried, where it last stood.
    Stand LastStand() const;

private:
    bool IsInTheWay(const Collider& other) const;
    void SetCanPlace(bool flag);
    void ShowCanPlace();
    void ShowPlacingHints(bool flag);
    void PrepareLooksForPlacing();
    void PrepareBodyForPlacing();
    void Turn(float degrees);

    bool canPlace = true;
    bool checkingStay = false;
    bool blockMoving = false;
    double lastStayTime = 0;
    std::vector<Ref<MaterialSaver>> rends;
    std::vector<Ref<Collider>> solids;
    std::optional<float> newAngle;
    Tween tw;
    Stand standBeforeMoving;
};

}  // namespace tallowin
