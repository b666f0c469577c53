// What the player carries, and the action buttons that work on it.
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/checkout/checkout.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/object_spawner.h"
#include "game/core/sound_engine.h"
#include "game/hud/main_ui_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/store/boxes/cardbox.h"
#include "game/store/furniture.h"
#include "game/store/shelf.h"

namespace tallowin {
namespace {

// The same value as the field starts with, so RestoreLayers changes nothing before the first grab.
constexpr int kNoLayerKept = -1;
// About half a box.
constexpr float kReleaseClearance = 0.3f;
// Neither the interactable nor the tool layer is among them, so the object being let go does not
// stop its own sweep.
constexpr LayerMask kReleaseBlockers = MaskOf(kDefaultLayer, kWallLayer, kFloorLayer, kBoundaryLayer);

// Null clears the buttons.
void ShowActionsOf(Interactable* interactable) {
    GameManager::Instance().mainUIManager->UpdateAvailableActions(interactable);
}

}  // namespace

void InteractionSystem::GrabObject(GrabbedObject& obj, bool defaultGrabHandling, bool instantMove) {
    // Both kinds of grab share what follows this block. Furniture skips the block and so keeps its
    // parent and its place.
    if (defaultGrabHandling) {
        const Vec3 shift = obj.GetGrabShift();
        obj.Object().SetParent(GrabPosition);
        if (instantMove) {
            obj.Object().SetLocalPosition(shift);
            obj.Object().SetLocalEuler({});
        } else {
            // Both tweens are kept so that Release can stop them halfway.
            grabMove = Tween::LocalMove(obj, shift, grabTime);
            grabTurn = Tween::LocalRotate(obj, FromEuler({}), grabTime);
        }
        PlayerManager::Instance()._playerObject->PrepareForGrabbed(true);
    }

    // Set before the buttons and the listeners are called, so that they find the object when they
    // ask what is carried.
    CurrentGrabbedObject = obj;
    ShowActionsOf(&obj);
    SoundEngine::Instance().PlayPlayerEffect(PlayerEffect::PICK_UP);
    OnObjectGrabbed.Raise(obj);
    MoveToToolLayer(obj);
}

CardboxGeneral* InteractionSystem::GetGrabbedCardbox() const {
    return dynamic_cast<CardboxGeneral*>(GetGrabbedObject());
}

void InteractionSystem::MoveToToolLayer(GrabbedObject& obj) {
    // The old record goes first, so that an object which stays among the world's objects leaves
    // nothing to restore from an earlier grab.
    lastGrabbedObjectLayer = kNoLayerKept;
    grabbedObjectChangedLayer.clear();
    if (!ChangeGrabbedObjectLayer || !obj.IsCarriedOverWorld()) return;

    const std::vector<MeshRenderer*> renderers = obj.Object().FindAllInChildren<MeshRenderer>();
    // One layer stands for the whole object: the first renderer's is noted here, and each object
    // on the list gets it back later, including those added while it was carried.
    if (!renderers.empty()) lastGrabbedObjectLayer = renderers.front()->Object().GetLayer();
    for (const MeshRenderer* renderer : renderers) AddGrabbedObjectChangedLayer(renderer->Object());
}

void InteractionSystem::AddGrabbedObjectChangedLayer(SceneObject& object) {
    object.SetLayer(kToolLayer);
    grabbedObjectChangedLayer.emplace_back(object);
}

void InteractionSystem::AddGrabbedObjectChangedLayer(const std::vector<SceneObject*>& objects) {
    for (SceneObject* object : objects) AddGrabbedObjectChangedLayer(*object);
}

void InteractionSystem::RemoveGrabbedObjectChangedLayer(SceneObject& item) {
    // Without this the item would change layer again when the box is thrown, though it left the
    // box long before. References to objects that are gone are cleared out on the way.
    std::erase_if(grabbedObjectChangedLayer, [&item](const auto& object) { return !object || object->IsUnder(item); });
    item.SetLayerWithChildren(InteractionLayer);
}

void InteractionSystem::RestoreLayers() {
    // The list is emptied as it is read, so a second call does nothing. Objects destroyed while
    // they were carried are skipped.
    for (const Ref<SceneObject>& object : std::exchange(grabbedObjectChangedLayer, {})) {
        if (object && lastGrabbedObjectLayer != kNoLayerKept) object->SetLayer(lastGrabbedObjectLayer);
    }
}

Vec3 InteractionSystem::GetThrowDirection() const {
    // The sum is not scaled back to length 1. A level aim gives a push of length 1.41 at 45
    // degrees upwards, which a strength of 200 makes about 283. An aim straight down cancels out,
    // and the object just falls.
    return AimDirection() + kUp;
}

// The hands reach through a wall that the player stands against, and what they let go would fall on its far side.
void InteractionSystem::PullClearOfWalls(SceneObject& object) const {
    const Vec3 eye = RayStart->Position();
    const float reach = glm::distance(eye, object.Position());
    // An object exactly at the eye gives no direction to sweep in, and the next line would divide
    // by zero.
    if (reach == 0) return;
    const Ray arm{eye, (object.Position() - eye) / reach};
    // A ball is swept rather than a thin ray, so that the object keeps some room from the wall.
    const auto hit = Physics::Get().SphereCast(arm, kReleaseClearance, reach, kReleaseBlockers, Triggers::Ignore);
    // If the object was 1.2 from the eye and the ball stops at 0.7, the object moves back to 0.7
    // on the same line. It is not moved further out.
    if (hit) object.SetPosition(eye + arm.direction * hit->distance);
}

void InteractionSystem::Release(GrabbedObject& obj, Vec3 direction) {
    // A throw within the 0.3 seconds of the pick-up would otherwise leave the tweens pulling the
    // object on towards its place in the hand.
    grabMove.Kill();
    grabTurn.Kill();
    PlayerManager::Instance()._playerObject->PrepareForGrabbed(false);
    obj.ThrowAway(direction);
    PullClearOfWalls(obj.Object());
    // Until this the object hangs from the head and would go on moving with the player.
    obj.Object().SetParent(Environment::Instance().CardboxSpawner->Object());
}

void InteractionSystem::LeaveGrabbed(GrabbedObject& obj) {
    // A zero direction makes the push zero, so gravity alone takes the object down.
    Release(obj, Vec3{});
    ResetGrabbed();
}

void InteractionSystem::ResetGrabbed() {
    // The hands are empty before anyone hears of it, or a listener would count the box both in them and in the world.
    const Ref<GrabbedObject> carried = std::exchange(CurrentGrabbedObject, nullptr);
    // This method clears what is remembered and does not move the object. Callers see to its body
    // and its place themselves.
    CurrentShelf = nullptr;
    if (carried) OnGrabbedThrowed.Raise(*carried);
    HideInteractionInfo();
}

void InteractionSystem::PerformAction(ActionType type) {
    // Raised for each button, before it is known whether anything will come of it, and ahead of
    // the look at the hands, so a listener that empties them changes what happens next.
    OnActionDone.Raise(type);
    if (!CurrentGrabbedObject) {
        // With empty hands this is the one action that does anything here.
        if (type == ActionType::LEAVE) LeaveCheckout();
        return;
    }

    GrabbedObject& carried = *CurrentGrabbedObject;
    switch (type) {
        case ActionType::THROW: return Throw(carried);
        case ActionType::OPEN: return SetOpen(carried, true);
        case ActionType::CLOSE: return SetOpen(carried, false);
        case ActionType::PLACE: return Place(carried);
        default: return carried.PerformAction(type);
    }
}

void InteractionSystem::Throw(GrabbedObject& obj) {
    PlayerManager::Instance()._playerObject->HandleThrow();
    // The direction is read from the aim at this moment, before the object is let go.
    Release(obj, GetThrowDirection());
    ResetGrabbed();
    RestoreLayers();
    // Has to follow RestoreLayers, which may have just set the root to its renderer's layer. The
    // aim and the taps search this layer, so the object can be found again.
    obj.Object().SetLayer(InteractionLayer);
    ShowActionsOf(nullptr);
    SoundEngine::Instance().PlayPlayerEffect(PlayerEffect::THROW);
}

void InteractionSystem::SetOpen(GrabbedObject& obj, bool open) {
    auto* openable = dynamic_cast<IOpenable*>(&obj);
    // Something that cannot open or close leaves the buttons alone and makes no sound.
    if (!openable) return;
    if (open) {
        openable->Open();
    } else {
        openable->Close();
    }
    // Not `obj`: a furniture box leaves the hands as it opens.
    ShowActionsOf(GetGrabbedObject());
    SoundEngine::Instance().PlayPlayerEffect(PlayerEffect::OPEN);
}

void InteractionSystem::Place(GrabbedObject& obj) {
    if (auto* furniture = dynamic_cast<Furniture*>(&obj)) {
        // A button tapped in the step in which the piece came to touch something.
        if (!furniture->CanPlace()) return;
        // The piece is set down before ResetGrabbed, so listeners hear of it when it already
        // stands in its place.
        furniture->SetOnPlace();
        ResetGrabbed();
        ShowActionsOf(nullptr);
        SoundEngine::Instance().PlayPlayerEffect(PlayerEffect::DROP);
    } else if (CurrentShelf) {
        PlaceOnShelf(obj, *CurrentShelf);
    }
}

void InteractionSystem::PlaceOnShelf(GrabbedObject& obj, Shelf& shelf) {
    // A refusal shows its reason and ends here, with nothing moved and no sound.
    if (const auto refusal = obj.GetCanPlaceInfo(shelf)) return ShowInteractionInfo(*refusal);

    obj.PlaceItem(shelf);
    // Asked after the goods have moved, so that the text describes the box as it is now.
    ShowInteractionInfo(obj.GetInfo(*this));
    SoundEngine::Instance().PlayPlayerEffect(PlayerEffect::PUT_ON_SHELF);

    auto* box = dynamic_cast<Cardbox*>(&obj);
    if (!autoDestroyEmptyCardbox || !box || box->HasProducts()) return;
    // An emptied box is not thrown, so Release is not called and the player's hands are freed here
    // instead.
    PlayerManager::Instance()._playerObject->PrepareForGrabbed(false);
    ResetGrabbed();
    // Comes after ResetGrabbed, so that listeners are still given a box that is in the world.
    box->LeaveWorld(/*shrinkTime=*/0);
    ShowActionsOf(nullptr);
}

void InteractionSystem::LeaveCheckout() {
    if (!currentCheckout) return;
    // Cleared before the call, so that whatever Leave sets off finds no current checkout.
    std::exchange(currentCheckout, nullptr)->Leave();
    // Brings back the aim that SetCurrentCheckout hid.
    ShowAim(true);
    ShowActionsOf(nullptr);
}

}  // namespace tallowin
