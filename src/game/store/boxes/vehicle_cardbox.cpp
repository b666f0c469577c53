/*
 * Brings the vehicle out to hover ahead of the player when the box opens, and hides it again when
 * the box shuts or is thrown. `whileOpenClose` goes up when either change begins and comes down
 * when the box has finished moving; until then Open and Close do nothing and throwing is not
 * offered. The vehicle stays in `products` throughout, so it counts as the box's goods until
 * PlaceItem gives it to a shelf.
 */
#include "game/store/boxes/vehicle_cardbox.h"

#include "engine/scene/scene.h"
#include "game/catalogue/product_data.h"
#include "game/core/game_manager.h"
#include "game/hud/main_ui_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/store/fixed_referenced_position.h"
#include "game/store/shop_product.h"
#include "game/store/vehicle.h"

namespace tallowin {
namespace {

// The vehicle stands across the player's way, this far ahead.
constexpr float kVehicleForwardDistance = 0.5f;
const Vec3 kVehicleRotationOffset{0, 270, 0};

constexpr float kVehicleBoxLowerDelay = 0.5f;
constexpr float kVehicleBoxMoveTime = 0.5f;
constexpr float kVehicleBoxScaleTime = 0.3f;
const Vec3 kLoweredVehicleBoxScale{0.5f};

}  // namespace

void VehicleCardbox::OnEnabled() {
    // The scale that shutting and throwing restore, so it must be read while the box has its full
    // size.
    originScale = Object().LocalScale();
}

void VehicleCardbox::OnDestroyed() {
    // A released vehicle is no child of the box.
    for (const Ref<ShopProduct>& item : products) {
        if (item) item->DestroyProduct();
    }
}

void VehicleCardbox::Init(const GeneralProduct& product, int count) {
    Cardbox::Init(product, count);
    // The units stay out of sight until ReleaseVehicle shows them.
    for (const Ref<ShopProduct>& item : products) item->Object().SetActive(false);
}

void VehicleCardbox::Open() {
    if (whileOpenClose || IsOpened()) return;
    Cardbox::Open();
    // Raised before RefreshActions, so that the list shown already lacks the throw.
    whileOpenClose = true;
    for (const Ref<ShopProduct>& item : products) ReleaseVehicle(*item);
    RefreshActions();
    StartRoutine(LowerBox());
}

void VehicleCardbox::ReleaseVehicle(ShopProduct& item) {
    SceneObject& object = item.Object();
    // Free of the box, the vehicle does not sink and shrink along with it.
    object.SetParent(nullptr);
    object.SetActive(true);
    InteractionSystem::Instance().RemoveGrabbedObjectChangedLayer(object);
    // Hovering this close, it would otherwise get in the player's way and block the navmesh.
    if (auto* vehicle = object.Find<Vehicle>()) vehicle->SetEnabledColliderAndNavmeshObstacle(false);

    SceneObject& player = PlayerManager::Instance()._playerObject->Object();
    auto& follower = Scene::Spawn([&]() -> auto& { return object.Add<FixedReferencedPosition>(); });
    follower.SetReferenced(player, /*stick=*/true);
    // Its own length further off: any nearer, it would be under the player's nose and out of sight.
    follower.SetForwardDistance(kVehicleForwardDistance + item.productData->look.size.z);
    follower.SetRotationFixed(player, kVehicleRotationOffset);
}

Routine VehicleCardbox::LowerBox() {
    co_await Seconds(kVehicleBoxLowerDelay);
    // Half the size and one unit below the usual grip. The delay and the move take 0.5 each, so
    // the box is busy for 1 second after opening.
    MoveInHand(GetGrabShift() - kUp, kLoweredVehicleBoxScale);
}

void VehicleCardbox::Close() {
    if (whileOpenClose || !IsOpened()) return;
    CloseAndHideVehicle(/*playCardboxMoveAnim=*/true);
    RefreshActions();
}

void VehicleCardbox::CloseAndHideVehicle(bool playCardboxMoveAnim) {
    whileOpenClose = true;
    for (const Ref<ShopProduct>& item : products) {
        SceneObject& object = item->Object();
        // The next Open adds a new follower, so the old one must not stay on the vehicle.
        if (auto* follower = object.Find<FixedReferencedPosition>()) follower->DestroyComponent();
        Tween::KillAll(object);
        object.SetActive(false);
    }

    if (playCardboxMoveAnim) {
        MoveInHand(GetGrabShift(), originScale);
    } else {
        // A thrown box cannot wait for an animation. A LowerBox still in its delay would start
        // moving the box after it had left the hand, so the routine is stopped as well as the
        // tweens.
        StopAllRoutines();
        Tween::KillAll(Object());
        Object().SetLocalPosition(GetGrabShift());
        Object().SetLocalScale(originScale);
        // Cleared by hand, since no move is left to run to its end and do it.
        whileOpenClose = false;
    }
    Cardbox::Close();
}

// Both tweens start together and the move is the longer, so the box counts as settled after 0.5,
// not when the scaling ends at 0.3.
void VehicleCardbox::MoveInHand(Vec3 position, Vec3 scale) {
    Sequence(Object())
        .Insert(0, Tween::LocalMove(Object(), position, kVehicleBoxMoveTime))
        .Insert(0, Tween::Scale(Object(), scale, kVehicleBoxScaleTime))
        .OnComplete([this] {
            whileOpenClose = false;
            RefreshActions();
        });
}

void VehicleCardbox::RefreshActions() {
    GameManager::Instance().mainUIManager->UpdateAvailableActions(this);
}

std::vector<ActionData> VehicleCardbox::GetAvailableActions(InteractionSystem& sourceContext) {
    std::vector<ActionData> actions = Cardbox::GetAvailableActions(sourceContext);
    if (whileOpenClose) {
        std::erase_if(actions, [](const ActionData& action) { return action.actionType == ActionType::THROW; });
    }
    return actions;
}

void VehicleCardbox::PlaceItem(Shelf& shelf) {
    Cardbox::PlaceItem(shelf);
    // A placing that did not happen, for want of a free spot, leaves the vehicle in the box, and
    // the box in the player's hands.
    if (HasProducts()) return;
    LeaveHands();
    LeaveWorld(kVehicleBoxScaleTime);
}

void VehicleCardbox::ThrowAway(Vec3 direction) {
    // Must come before the base throw: the position it restores is relative to the hand, which the
    // box is about to leave.
    CloseAndHideVehicle(/*playCardboxMoveAnim=*/false);
    Cardbox::ThrowAway(direction);
}

}  // namespace tallowin
