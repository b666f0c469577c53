/*
 * Builds the player's aim and hands as children of the head, so that both turn with the view, and
 * fills in the interaction system from the catalogue and the "interaction" data. It also draws the
 * aim marker on the HUD, sets which layers collide, and turns the bin's model into something that
 * can be tapped.
 */
#include "game/interaction/interaction_prefab.h"

#include "engine/assets/assets.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/builders.h"
#include "game/catalogue/catalogue.h"
#include "game/core/game_manager.h"
#include "game/hud/main_ui_manager.h"
#include "game/interaction/aim_marker.h"
#include "game/interaction/interaction_system.h"
#include "game/interaction/trash_bin.h"
#include "game/player/player_object.h"

namespace tallowin {
namespace {

constexpr float kAimDotSize = 11;
constexpr float kAimDotRim = 2;
constexpr float kAimRingSize = 34;
constexpr float kAimRingWidth = 3;

void BuildAimMarker(SceneObject& rayPoint, SceneObject& hud) {
    // The component sits on the ray point, which ShowAim switches on and off, while the ring and
    // dot that it shows belong to the HUD.
    auto& marker = rayPoint.Add<AimMarker>();
    marker.view = AddView(hud, "aim");
    // Under everything else on the HUD.
    marker.view->Object().SetSiblingIndex(0);

    Image& ring = AddElement<Image>(*marker.view, "ring").Size(kAimRingSize);
    ring.color = Theme::kCream;
    ring.radius = Theme::kRound;
    ring.ringWidth = kAimRingWidth;
    marker.ring = ring.GetWidget();

    Panel& dot = AddPanel(*marker.view, "dot", Theme::kCream, Theme::kRound).Size(kAimDotSize);
    dot.borderWidth = kAimDotRim;
    dot.borderColor = Theme::kInk;
}

// What is in the hands touches nothing, and small things stop neither the player nor a thrown box.
void SetLayerCollisions(Physics& physics) {
    // The loop passes the tool layer itself too, so two carried things do not collide with each
    // other either.
    for (Layer layer = 0; layer < kLayerCount; ++layer) physics.SetLayersCollide(kToolLayer, layer, false);
    physics.SetLayersCollide(kSmallInteractableLayer, kPlayerLayer, false);
    physics.SetLayersCollide(kSmallInteractableLayer, kInteractableLayer, false);
}

}  // namespace

InteractionSystem& BuildInteractionSystem(PlayerObject& player, const GameManager& game, const Catalogue& catalogue) {
    const DataNode data = Assets::Get().Data("interaction");
    auto& system = Scene::Get().Add("interaction").Add<InteractionSystem>();
    // OnCreated copies this list into the map that GetAction reads, so it has to be filled before
    // that runs.
    system.objectActions = catalogue.Actions();
    system.InteractionDistance = data["reach"].Positive();
    system.autoDestroyEmptyCardbox = data["auto_destroy_empty_box"].Bool();
    // Without this MoveToToolLayer leaves a carried object on the layers it had.
    system.ChangeGrabbedObjectLayer = true;
    system.PlayerCamera = game.mainCam;

    SceneObject& head = *player._playerHeadTransform;
    system.RayStart = head.AddChild("ray_start");
    system.RayPoint = head.AddChild("ray_point");
    // One step ahead of the head. AimDirection scales the way to length 1, so this sets where the
    // aim points and not how far it reaches.
    system.RayPoint->SetLocalPosition(kForward);
    BuildAimMarker(*system.RayPoint, *game.mainUIManager->layers.hud);

    system.GrabPosition = head.AddChild("grab_position");
    system.GrabPosition->SetLocalPosition(data["hand_position"].Vector());
    system.GrabPosition->SetLocalEuler(data["hand_angles"].Vector());

    SetLayerCollisions(Physics::Get());
    return system;
}

TrashBin& BuildTrashBin(SceneObject& bin) {
    // Contacts are reported to the object that holds the collider.
    auto& trashBin = bin.Child("collider").Add<TrashBin>();
    trashBin.defaultAction = ActionType::TRASH;
    // The component sits on the collider's object, so without this the outline would be looked
    // for, and added, there.
    trashBin.ToOutline = bin.Child("skip");
    trashBin.trashPoint = bin.Child("trash_point");
    return trashBin;
}

}  // namespace tallowin
