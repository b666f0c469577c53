/*
 * Finds the things a step wants used, points arrows at them and completes the step when one is
 * used. The derived steps fill InteractObjects and then call InteractObjective::SetActive, which
 * drops dead entries, points at the first and subscribes to them all; HandleDone undoes this. The
 * lookup by type name and the bounds that place the arrow are free functions, and event steps use
 * the lookup too.
 */
#include "game/tutorial/interact_objective.h"

#include <functional>
#include <map>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/interaction/interactable.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/player/tools/player_tool_pickup.h"
#include "game/store/boxes/cardbox.h"
#include "game/store/boxes/cardbox_furniture.h"
#include "game/tutorial/tutorial_manager.h"
#include "platform/log.h"

namespace tallowin {
namespace {

using InteractableTest = std::function<Interactable*(SceneObject&)>;

// T must derive from Interactable, since the found pointer is returned as one; it is null when the
// object has no such component.
template <class T>
InteractableTest Finds() {
    return [](SceneObject& object) -> Interactable* { return object.Find<T>(); };
}

const std::map<std::string, InteractableTest, std::less<>>& KnownTypes() {
    static const std::map<std::string, InteractableTest, std::less<>> types{
        {"Cardbox", Finds<Cardbox>()},
        {"CardboxFurniture", Finds<CardboxFurniture>()},
        {"CardboxGeneral", Finds<CardboxGeneral>()},
        {"Interactable", Finds<Interactable>()},
    };
    return types;
}

Bounds RendererBounds(const SceneObject& object) {
    const auto* renderer = object.Find<MeshRenderer>();
    if (!renderer || !renderer->IsEnabled()) return Bounds::Around(Vec3{}, Vec3{});
    return renderer->WorldBounds();
}

}  // namespace

// The object's own box wins if it has any width. Otherwise the children's boxes are joined: a
// child with a renderer gives its own box, and one without is searched in the same way.
Bounds ObjectBounds(const SceneObject& object) {
    const Bounds own = RendererBounds(object);
    if (!own.IsEmpty() && own.Size().x != 0) return own;
    // Starts as a point at the object, so with nothing drawn below it the size stays zero, which
    // GetArrowPos tests for.
    Bounds bounds = Bounds::Around(object.Position(), Vec3{});
    for (const SceneObject* child : object.Children()) {
        const Bounds childBounds = child->Find<MeshRenderer>() ? RendererBounds(*child) : ObjectBounds(*child);
        if (!childBounds.IsEmpty()) bounds.Add(childBounds);
    }
    return bounds;
}

Vec3 GetArrowPos(const SceneObject& object, bool forceUseTargetTransformPosition, Vec3 offset) {
    const Bounds bounds = ObjectBounds(object);
    Vec3 point = object.Position();
    if (!forceUseTargetTransformPosition && bounds.Size().x != 0) {
        // The middle of the top face: a box centred at y = 1 and 2 high gives y = 2, and an offset
        // of 0.5 puts the arrow at 2.5.
        point = bounds.Centre() + Vec3{0, bounds.Size().y * 0.5f, 0};
    }
    return point + offset;
}

void SetPlayersArrow(SceneObject* target) {
    PlayerManager::Instance()._playerObject->FollowingArrow->SetFollowingObject(target ? Ref(*target) : nullptr);
}

// ShowArrow governs the tutorial arrow alone; the player's own arrow depends on the argument.
void ArrowPointer::PointAt(SceneObject& target, bool playersArrowToo) const {
    if (ShowArrow) {
        TutorialManager::Instance().ShowTutorialArrow(
            GetArrowPos(target, ForceUseTargetTransformPosition, ArrowPosDiff), target);
    }
    if (playersArrowToo) SetPlayersArrow(&target);
}

void ArrowPointer::StopPointing(bool playersArrowToo) {
    TutorialManager::Instance().HideArrow();
    if (playersArrowToo) SetPlayersArrow(nullptr);
}

// Looks at direct children, not deeper, and skips inactive ones. An unknown name gives an empty
// list.
std::vector<Interactable*> ObjectsOfType(const SceneObject& parent, const std::string& typeName) {
    std::vector<Interactable*> found;
    const auto type = KnownTypes().find(typeName);
    if (type == KnownTypes().end()) return found;
    for (SceneObject* child : parent.Children()) {
        if (!child->IsActive()) continue;
        if (Interactable* each = type->second(*child)) found.push_back(each);
    }
    return found;
}

void InteractObjective::SetActive() {
    PlayerObjective::SetActive();
    std::erase_if(InteractObjects, [](const Ref<Interactable>& each) { return !each; });
    if (InteractObjects.empty()) {
        // With nothing to use, the step is marked done without a notification, so whoever
        // activates it must look at stepCompleted afterwards.
        stepCompleted = true;
        return;
    }
    PointAt(InteractObjects.front()->Object());
    for (const Ref<Interactable>& each : InteractObjects) {
        each->OnInteractionDone.Subscribe(*this, [this] { InteractionDone(); });
    }
}

void InteractObjective::InteractionDone() {
    Log::Info("Current tutorial step interaction!");
    CompleteAndNotify();
}

void InteractObjective::HandleDone() {
    PlayerObjective::HandleDone();
    StopPointing();
    for (const Ref<Interactable>& each : InteractObjects) {
        // An object may have been destroyed since the step began, so its Ref is tested again.
        if (each) each->OnInteractionDone.Unsubscribe(*this);
    }
}

void InteractableOfType::SetActive() {
    Log::Info("TypeName: {}", TypeName);
    const bool known = KnownTypes().contains(TypeName);
    Log::Info("objectType: {}", known ? TypeName : "none");
    // The list is rebuilt on each activation. If it stays empty, for want of a parent or a match,
    // the base call completes the step.
    InteractObjects.clear();
    if (Parent) {
        for (Interactable* each : ObjectsOfType(*Parent, TypeName)) InteractObjects.emplace_back(*each);
    }
    InteractObjective::SetActive();
}

void InteractWithToolPickup::SetActive() {
    InteractObjects.clear();
    PlayerToolPickup* stand = nullptr;
    for (PlayerToolPickup* each : Scene::Get().FindAll<PlayerToolPickup>()) {
        if (each->connectedToolId == toolTypeId) {
            // The first stand with the wanted tool id is enough; if none has it, the step
            // completes itself in the base call.
            stand = each;
            break;
        }
    }
    if (stand) {
        InteractObjects.emplace_back(*stand);
        if (showFollowingArrow) SetPlayersArrow(&stand->Object());
    }
    InteractObjective::SetActive();
}

void InteractWithToolPickup::InteractionDone() {
    // The player's arrow is let go before the base call completes the step, so that it is free for
    // whatever follows.
    if (showFollowingArrow) SetPlayersArrow(nullptr);
    InteractObjective::InteractionDone();
}

}  // namespace tallowin
