/*
 * Keeps the state that delivery boxes share: shut or open, in flight after a throw, and leaving
 * the world. Open and Close act only on a real change, so a repeated call does not play the flaps
 * again. TrashIt ends in LeaveWorld, which takes the box off the list at once and destroys the
 * object only after it has shrunk.
 */
#include "game/store/boxes/cardbox_general.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/main_ui_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/store/boxes/box_flaps.h"

namespace tallowin {
namespace {

constexpr float kBoxTrashTime = 0.2f;

}  // namespace

void CardboxGeneral::Open() {
    if (!closed) return;
    Animation->PlayOpen();
    closed = false;
}

void CardboxGeneral::Close() {
    if (closed) return;
    Animation->PlayClose();
    closed = true;
}

std::vector<ActionData> CardboxGeneral::GetAvailableActions(InteractionSystem& sourceContext) {
    std::vector<ActionData> actions = GrabbedObject::GetAvailableActions(sourceContext);
    actions.insert(actions.begin(), sourceContext.GetAction(closed ? ActionType::OPEN : ActionType::CLOSE));
    return actions;
}

void CardboxGeneral::ThrowAway(Vec3 direction) {
    GrabbedObject::ThrowAway(direction);
    inFlight = true;
}

void CardboxGeneral::OnContact(const Contact& /*contact*/) {
    // The flag is used up by the first contact, so one throw gives one thud however often the box
    // bounces, and a box that was not thrown lands in silence.
    if (std::exchange(inFlight, false)) SoundEngine::Instance().PlayPlayerEffect(PlayerEffect::DROP);
}

void CardboxGeneral::LeaveHands() {
    InteractionSystem::Instance().ResetGrabbed();
    PlayerManager::Instance()._playerObject->PrepareForGrabbed(false);
    GameManager::Instance().mainUIManager->ShowAvailableActions(nullptr);
}

bool CardboxGeneral::CanBeTrashed() const {
    return IsInWorld() && !grabbed && !HasProducts();
}

void CardboxGeneral::TrashIt(SceneObject& /*trashPoint*/) {
    LeaveWorld(kBoxTrashTime);
}

bool CardboxGeneral::LeaveWorld(float shrinkTime) {
    if (!IsInWorld()) return false;
    // Set before the save: IsInWorld() is now false, so GetAllCardboxes passes the box over
    // although its object lives on until it has shrunk. It also makes a second call return false.
    leaving = true;
    CanInteract = false;
    Environment::Instance().SaveCardboxes(/*force=*/false);

    for (Collider* collider : Object().FindAllInChildren<Collider>()) {
        collider->SetEnabled(false);
        collider->DestroyComponent();
    }
    // With nothing to rest on it would sink through the floor.
    Object().Get<RigidBody>().SetKinematic(true);

    StopAllRoutines();
    // Has to come before the shrinking starts, or it would kill that tween too and the box would
    // never be destroyed.
    Tween::KillAll(Object());
    Tween::Scale(Object(), Vec3{}, shrinkTime).OnComplete([this] { Object().Destroy(); });
    return true;
}

}  // namespace tallowin
