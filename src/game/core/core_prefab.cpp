/*
 * Builds the game manager, the clock and the environment, and checks the day's hours and the level
 * table while reading them. The game manager is made before the screens and the player are at
 * hand, so ConnectGameManager gives it those later. That must happen before its first frame, when
 * SetFov may use the cameras.
 */
#include "game/core/core_prefab.h"

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/lights.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scene.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/game_time_manager.h"
#include "game/core/object_spawner.h"
#include "game/core/speech_bubble.h"
#include "game/hud/main_ui_manager.h"
#include "game/player/player_object.h"

namespace tallowin {
namespace {

// From the middle of the delivery bay. Boxes drop a short way, and land inside its painted line.
const Vec3 kDropPoints[] = {{-1.15f, 0.8f, -0.9f}, {0, 0.8f, -0.9f}, {1.15f, 0.8f, -0.9f},
                            {-1.15f, 0.8f, 0},     {0, 0.8f, 0},     {1.15f, 0.8f, 0},
                            {-1.15f, 0.8f, 0.9f},  {0, 0.8f, 0.9f},  {1.15f, 0.8f, 0.9f}};
// The centres are at least 0.9 apart, so two spheres of 0.35 leave a gap of 0.2 between them.
constexpr float kDropRadius = 0.35f;
// Opposite corners of a box around the bay's origin, 2.8 by 0.6 by 2.2, which holds the middle of
// every drop point.
const Vec3 kSafeAreaLeft{-1.4f, 0.6f, -1.1f};
const Vec3 kSafeAreaRight{1.4f, 1.2f, 1.1f};

constexpr Color kPlacingColor = Color::Hex(0x4CD97B, 0.6f);
constexpr Color kPlacingFailColor = Color::Hex(0xF0503C, 0.6f);

// The end has to be later than the start and may be midnight itself: an end equal to the start is
// refused, one equal to DAY_CYCLE_IN_SECONDS is not.
GameDataSO ReadDayWindow(const DataNode& data) {
    const GameDataSO window{data["day_start"].Positive(), data["day_end"].Positive()};
    if (window._dayEndTime <= window._dayStartTime || window._dayEndTime > GameTimeManager::DAY_CYCLE_IN_SECONDS) {
        data["day_end"].Refuse("must lie between day_start and midnight");
    }
    return window;
}

std::vector<int> ReadLevelTable(const DataNode& list) {
    std::vector<int> table;
    for (const DataNode& entry : list.Items()) {
        // The first entry is held against 0, the others against their neighbour: in 1, 3, 3 the
        // second 3 is refused, and so is a leading 0.
        if (entry.Int() <= (table.empty() ? 0 : table.back())) entry.Refuse("must be above the one before it");
        table.push_back(entry.Int());
    }
    if (table.size() < 2) list.Refuse("must have at least two entries");
    return table;
}

ObjectSpawner& BuildBoxSpawner(const SceneObject& deliveryBay) {
    // The points lie apart from the spawner, whose children are the boxes and nothing else.
    SceneObject& points = Scene::Get().Add("delivery_points");
    // Only the position is taken, and only once, so the points neither turn with the bay nor
    // follow it if it moves.
    points.SetPosition(deliveryBay.Position());
    const auto addPoint = [&points](std::string name, Vec3 offset) -> SceneObject& {
        SceneObject& point = points.AddChild(std::move(name));
        point.SetLocalPosition(offset);
        return point;
    };

    auto& spawner = Scene::Get().Add("cardboxes").Add<ObjectSpawner>();
    for (const Vec3& offset : kDropPoints) {
        auto& sphere = addPoint("drop_point", offset).Add<SphereCollider>();
        sphere.radius = kDropRadius;
        sphere.SetEnabled(false);
        spawner.SpawnColliders.emplace_back(sphere);
    }
    spawner.SaveAreaLeft = addPoint("safe_area_left", kSafeAreaLeft);
    spawner.SaveAreaRight = addPoint("safe_area_right", kSafeAreaRight);
    return spawner;
}

MaterialPtr GhostMaterial(std::string name, Color color) {
    auto material = std::make_shared<Material>();
    material->name = std::move(name);
    material->color = color;
    material->transparent = true;
    return material;
}

}  // namespace

GameManager& BuildGameManager(SceneObject& parent) {
    const DataNode data = Assets::Get().Data("game");
    auto& game = parent.AddChild("game_manager").Add<GameManager>();
    game._gameData = ReadDayWindow(data);
    game.checkoutsForLevel = ReadLevelTable(data["checkouts_for_level"]);
    // The clock is not returned; others reach it through GameTimeManager's Instance.
    parent.AddChild("clock").Add<GameTimeManager>()._timeMultiplier = data["time_multiplier"].Positive();
    return game;
}

void ConnectGameManager(GameManager& game, MainUIManager& screens, const PlayerObject& player) {
    game.mainUIManager = screens;
    game.VirtualCams.emplace_back(player.Camera->Get<VirtualCamera>());
    game.toolCam = player.Camera->Child("tool_camera").Get<Camera>();
    // Found by name and used at once, so the scene must already hold main_camera.
    game.mainCam = Scene::Get().FindObject("main_camera")->Get<Camera>();
}

Environment& BuildEnvironment(SceneObject& parent, Sun& sun, const SceneObject& deliveryBay) {
    auto& environment = parent.AddChild("environment").Add<Environment>();
    environment.MainLight = sun;
    environment.CardboxSpawner = BuildBoxSpawner(deliveryBay);
    environment.PlacingFurnitureMaterial = GhostMaterial("placing", kPlacingColor);
    environment.PlacingFailFurnitureMaterial = GhostMaterial("placing_fail", kPlacingFailColor);
    // Painted once here and shared by the bubbles that CreateInfo makes.
    environment.bubbleSkin = SpeechBubble::PaintSkin();
    return environment;
}

}  // namespace tallowin
