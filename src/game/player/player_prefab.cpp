#include "game/player/player_prefab.h"

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scene.h"
#include "game/core/layers.h"
#include "game/player/player_manager.h"

namespace tallowin {
namespace {

// Low in the view, where it hides nothing. It floats within the player's own reach, nearer than any wall, desk or
// shelf can come, and is shrunk to look as large as it would a step and a bit away.
const Vec3 kArrowPosition{0, -0.085f, 0.2f};
constexpr float kArrowScale = 0.154f;
constexpr float kToolNearPlane = 0.02f;

// The main camera stands apart from the player, since a close-up may take it away; the head only offers it a place.
SceneObject& BuildCameras(SceneObject& head, float fieldOfView) {
    SceneObject& eyes = head.AddChild("player_camera");
    eyes.Add<VirtualCamera>().fieldOfView = fieldOfView;

    auto& toolCamera = eyes.AddChild("tool_camera").Add<Camera>();
    toolCamera.isOverlay = true;
    toolCamera.layers = MaskOf(kToolLayer);
    toolCamera.fieldOfView = fieldOfView;
    toolCamera.nearPlane = kToolNearPlane;

    auto& mainCamera = Scene::Get().Add("main_camera").Add<Camera>();
    mainCamera.layers = ~MaskOf(kToolLayer);
    mainCamera.Object().SetPose(eyes);
    return eyes;
}

FollowingArrow& BuildArrow(SceneObject& eyes) {
    SceneObject& arrow = Assets::Get().Instantiate("arrow", eyes);
    arrow.SetLayerWithChildren(kToolLayer);
    arrow.SetLocalPosition(kArrowPosition);
    arrow.SetLocalScale(Vec3{kArrowScale});
    return arrow.Add<FollowingArrow>();
}

void AddPlayerManager(PlayerObject& player, SceneObject& spawnPoint) {
    const DataNode data = Assets::Get().Data("game");
    auto& manager = Scene::Get().Add("player_manager").Add<PlayerManager>();
    manager._playerObject = player;
    manager._playerSpawnPos = spawnPoint;
    manager._premiumIncomeBoostCost = static_cast<int>(data["premium_income_boost_cost"].Positive());
    manager._incomeBonusTimeout = data["income_bonus_timeout"].Positive();
}

}  // namespace

PlayerObject& BuildPlayer(SceneObject& spawnPoint) {
    const DataNode data = Assets::Get().Data("player");
    SceneObject& body = Scene::Get().Add("player");
    body.SetLayer(kPlayerLayer);
    body.SetPose(spawnPoint);

    auto& player = body.Add<PlayerObject>();
    player._controller = body.Add<CharacterController>();
    player.CameraTransform = body.AddChild("look_pivot");
    player.CameraTransform->SetLocalPosition(kUp * data["eye_height"].Positive());
    player._playerHeadTransform = player.CameraTransform->AddChild("head");
    player.Camera = BuildCameras(*player._playerHeadTransform, data["field_of_view"].Positive());
    player.FollowingArrow = BuildArrow(*player.Camera);

    player._playerBaseSpeed = data["walk_speed"].Positive();
    player._yLookMaxAngle = data["pitch_limit"].Positive();
    player._headBobTargetRotationZ = data["head_bob_roll"].Float();
    player._headBobDurationTime = data["head_bob_time"].Positive();
    AddPlayerManager(player, spawnPoint);
    return player;
}

}  // namespace tallowin
