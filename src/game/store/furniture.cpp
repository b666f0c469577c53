/*
 * Runs the move of one piece from pick-up to set-down. StartMoving grabs it and hands it to
 * FurnitureManager, which calls back ShowForPlacing to tint it and turn its solid colliders into
 * triggers. From then on trigger contacts and the physics tick decide together whether it may
 * stand here, and the result drives both the tint and the offered actions. SetOnPlace ends the
 * checks, restores looks and colliders, and saves.
 */
#include "game/store/furniture.h"

#include <algorithm>
#include <array>

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/material_saver.h"
#include "game/hud/main_ui_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/store/furniture_manager.h"
#include "game/store/keep_clear_zone.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr float kWallRayLength = 100;
// One ray may leave through a doorway.
constexpr int kWallsThatMakeARoom = 3;
// After the last touch, so that a piece sliding along something does not flicker.
constexpr double kClearTime = 0.2;
constexpr float kQuarterTurn = 90;
constexpr float kQuarterTurnTime = 0.3f;

}  // namespace

void Furniture::OnInteractionAction(InteractionSystem& /*sourceContext*/) {
    if (!blockMoving) StartMoving(/*newF=*/false);
}

void Furniture::StartMoving(bool newF) {
    if (grabbed) return;
    // Taken while grabbed is still false: afterwards LastStand returns this stored copy instead of
    // the moving pose.
    standBeforeMoving = LastStand();
    ReadyForInteraction = false;
    BlockCanInteract();
    grabbed = true;
    InteractionSystem::Instance().GrabObject(*this, /*defaultGrabHandling=*/false, /*instantMove=*/false);
    FurnitureManager::Instance().SetFurnitureMoving(*this, newF);
}

Furniture::Stand Furniture::LastStand() const {
    return grabbed ? standBeforeMoving : Stand{Object().Position(), Object().Euler()};
}

std::vector<ActionData> Furniture::GetAvailableActions(InteractionSystem& sourceContext) {
    if (!grabbed) return {};
    // A copy, so that adding the place action does not lengthen the piece's own list.
    std::vector<ActionData> actions = RotateActions;
    if (canPlace) actions.push_back(sourceContext.GetAction(ActionType::PLACE));
    return actions;
}

void Furniture::PerformAction(ActionType type) {
    if (type == ActionType::ROTATE_RIGHT) Turn(kQuarterTurn);
    if (type == ActionType::ROTATE_LEFT) Turn(-kQuarterTurn);
}

void Furniture::Turn(float degrees) {
    // Adds to the angle aimed at, not the one reached so far. Two quick right turns from 0 aim at
    // 90 and then 180, even if the first was cut off halfway, so the piece keeps to quarter steps
    // from where it began.
    newAngle = newAngle.value_or(Object().Euler().y) + degrees;
    tw.Kill();
    tw = Tween::Rotate(*this, Vec3{0, *newAngle, 0}, kQuarterTurnTime);
}

void Furniture::ShowForPlacing() {
    ShowPlacingHints(true);
    Scene::Spawn([this] {
        PrepareLooksForPlacing();
        PrepareBodyForPlacing();
    });
    checkingStay = true;
    SetPhysicsTicking(true);
    ShowCanPlace();
}

void Furniture::ShowPlacingHints(bool flag) {
    for (const Ref<MeshRenderer>& hint : PlacingHintRenderers) hint->SetEnabled(flag);
}

// Anew each time, since goods come and go between two moves.
void Furniture::PrepareLooksForPlacing() {
    rends.clear();
    for (MeshRenderer* renderer : Object().FindAllInChildren<MeshRenderer>()) {
        // The hints keep their own material and take no part in the tinting.
        if (std::ranges::count(PlacingHintRenderers, Ref(renderer)) > 0) continue;
        auto& saver = renderer->Object().FindOrAdd<MaterialSaver>();
        saver.Init(*renderer);
        rends.emplace_back(saver);
    }
}

void Furniture::PrepareBodyForPlacing() {
    solids.clear();
    for (Collider* collider : Object().FindAllInChildren<Collider>()) {
        // Colliders that were triggers already are left out of the list, so that setting down does
        // not make them solid.
        if (collider->isTrigger) continue;
        collider->SetTrigger(true);
        solids.emplace_back(collider);
    }
    // The body stays after the first move, so later moves stop here. It is kinematic and without
    // gravity because the follower sets the position, while physics just reports the contacts.
    if (Object().Find<RigidBody>()) return;
    rigid = Object().Add<RigidBody>();
    rigid->isKinematic = true;
    rigid->useGravity = false;
}

void Furniture::ShowCanPlace() {
    const MaterialPtr& material = Environment::Instance().PlacingMaterial(canPlace);
    for (const Ref<MaterialSaver>& saver : rends) {
        if (saver) saver->SetNewMaterial(material);
    }
    // The list is shown again with each change, since the place action comes and goes with
    // canPlace.
    GameManager::Instance().mainUIManager->ShowAvailableActions(GetAvailableActions(InteractionSystem::Instance()));
}

void Furniture::SetCanPlace(bool flag) {
    canPlace = flag;
    ShowCanPlace();
}

// Only what the player can see: things, other people, and the marked zones.
bool Furniture::IsInTheWay(const Collider& other) const {
    const SceneObject& object = other.Object();
    if (object.GetLayer() == FloorLayer || object.GetLayer() == kPlayerLayer) return false;
    return !other.isTrigger || object.Find<KeepClearZone>();
}

void Furniture::OnTriggerStay(Collider& other) {
    if (!checkingStay || !IsInTheWay(other)) return;
    // Renewed even when placing is already barred, so the waiting time counts from the latest
    // contact and not from the first.
    lastStayTime = Time::Now();
    if (!canPlace) return;
    Log::Info("Furniture touches {}", other.Object().name);
    SetCanPlace(false);
}

void Furniture::PhysicsTick() {
    if (!checkingStay) return;
    const bool inside = CheckInsideShop();
    // Leaving the shop bars placing at once, but permission returns with a delay. After a last
    // touch at 10.0 s the piece has to be inside and past 10.2 s.
    if (inside && !canPlace && Time::Now() - lastStayTime > kClearTime) {
        Log::Info("set canPlace true");
        SetCanPlace(true);
    } else if (!inside && canPlace) {
        Log::Info("set canPlace false");
        SetCanPlace(false);
    }
}

bool Furniture::CheckInsideShop() const {
    return CountWallsAround(FurnitureManager::Instance().WallLayer) >= kWallsThatMakeARoom;
}

int Furniture::CountWallsAround(LayerMask walls) const {
    const SceneObject& piece = Object();
    const Vec3 origin = piece.Position() + kUp * checkHeight;
    // The rays turn with the piece. If front, back and right hit a wall and the left one escapes
    // through a door, the count is 3 and the piece is inside; beside an outer corner with 2 hits
    // it is not.
    const std::array<Vec3, kSides> directions{piece.Forward(), -piece.Forward(), piece.Right(), -piece.Right()};
    return static_cast<int>(std::ranges::count_if(directions, [&](Vec3 direction) {
        return Physics::Get().Raycast({origin, direction}, kWallRayLength, walls).has_value();
    }));
}

void Furniture::SetOnPlace() {
    // Or it would be saved askew.
    tw.Complete();
    // From here LastStand reports the new pose again, so this has to come before the save at the
    // end.
    grabbed = false;
    checkingStay = false;
    SetPhysicsTicking(false);
    UnlockCanInteract();
    ShowPlacingHints(false);
    for (const Ref<MaterialSaver>& saver : rends) {
        if (saver) saver->RestoreOriginal();
    }
    for (const Ref<Collider>& collider : solids) {
        if (collider) collider->SetTrigger(false);
    }
    FurnitureManager::Instance().EndDragging(*this);
    SaveData(/*force=*/true);
}

}  // namespace tallowin
