#include "game/world/world.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/scene/scene.h"
#include "engine/ui/builders.h"
#include "game/core/currency_sprites.h"
#include "game/core/localization_manager.h"
#include "game/core/quality_manager.h"
#include "game/core/sound_prefab.h"
#include "game/player/controls_prefab.h"
#include "game/player/player_input_system.h"
#include "game/player/player_prefab.h"
#include "game/world/level.h"

namespace tallowin {
namespace {

// Beside the door, watching the yard.
const Vec3 kNeighbourOffset{-2.6f, 0, -2.6f};
constexpr float kNeighbourYaw = 165;

void BuildManagers() {
    SceneObject& managers = Scene::Get().Add("managers");
    BuildSoundEngine(managers);
    managers.AddChild("localization").Add<LocalizationManager>();
    managers.AddChild("quality").Add<QualityManager>();
    managers.AddChild("player_input").Add<PlayerInputSystem>().IsAlternativeRotationControllerEnabled = true;
}

void FurnishStore(const Level& level) {
    PlaceFixture("checkout", level.store.Child("checkout_spot")).Child("payment_correct").SetActive(false);
    PlaceFixture("desk", level.store.Child("desk_spot"));
    PlaceFixture("bin", level.lot.Child("bin_spot"));
}

void BuildNeighbour(const SceneObject& door) {
    SceneObject& neighbour = Assets::Get().Instantiate("person_farmer");
    neighbour.SetPose(door.Position() + kNeighbourOffset, AngleAxis(kNeighbourYaw, kUp));
    neighbour.Get<Animator>().Play("idle");

    auto& body = neighbour.Add<CharacterController>();
    auto& obstacle = neighbour.Add<NavMeshObstacle>();
    obstacle.centre = body.centre;
    obstacle.size = {2 * body.radius, body.height, 2 * body.radius};
}

}  // namespace

void BuildWorld() {
    RegisterCurrencySprites();
    NavMeshSurface& surface = Scene::Spawn([]() -> NavMeshSurface& {
        BuildManagers();
        const Level level = BuildLevel();
        FurnishStore(level);
        BuildNeighbour(level.store.Child("door"));
        BuildPlayer(level.lot.Child("player_spawn"));
        BuildControls(AddCanvas("canvas")).ShowInstantly();
        return level.surface;
    });
    surface.Build();
    SoundEngine::Instance().PlayMusic(MusicType::DEFAULT);
}

}  // namespace tallowin
