// The environment's share of the stable: it puts up the building of the saved level, and replaces it with the next.
#include <algorithm>
#include <iterator>

#include "engine/assets/assets.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/scene.h"
#include "game/core/environment.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/player/tools/player_tool_pickup.h"
#include "game/save/data_saver.h"
#include "game/stable/care/horse_minigames_manager.h"
#include "game/stable/horse_stable.h"
#include "game/stable/horses_manager.h"
#include "game/stable/stable_prefab.h"
#include "game/store/store.h"
#include "platform/log.h"

namespace tallowin {

// A level outside the list falls back to the nearest one: with three prefabs, 5 becomes 2 and -1
// becomes 0. Stable is null from here until the load has put up the building.
void Environment::SpawnStable(int level, std::function<void()> onComplete) {
    const int largest = static_cast<int>(horseStablePrefabs.size()) - 1;
    if (level > largest) Log::Warning("the save names stable level {}, which does not exist; using {}", level, largest);

    // A load still under way would otherwise put up its own building as well.
    stableLoad.Stop();
    // The stands of other places stay.
    std::vector<Ref<PlayerToolPickup>>& stands = PlayerManager::Instance().playerToolPickups;
    // The stands are struck from the player's list while the old building can still name them;
    // after Destroy the list would keep references to stands that are gone.
    if (Stable) {
        std::erase_if(stands, [this](const Ref<PlayerToolPickup>& stand) {
            return std::ranges::count(Stable->playerToolPickups, stand) > 0;
        });
        std::exchange(Stable, nullptr)->Object().Destroy();
    }
    stableLoad = StartRoutine(LoadStable(horseStablePrefabs[std::clamp(level, 0, largest)], std::move(onComplete)));
}

// The model's name is taken by value, since the routine outlives the call that starts it.
Routine Environment::LoadStable(std::string model, std::function<void()> onComplete) {
    const std::vector<HorseDatabox> records = DataSaver::Instance().LoadHorses();
    for (const HorseDatabox& record : records) {
        Assets::Get().Preload(HorsesManager::Instance().GetHorsePreset(record.HorseTypeId).model);
    }
    co_await Assets::Get().LoadInBackground(model);

    Stable = Scene::Spawn([&]() -> HorseStable& { return BuildStable(model, *horseStableRoot); });
    std::ranges::copy(Stable->playerToolPickups, std::back_inserter(PlayerManager::Instance().playerToolPickups));
    Stable->SpawnHorses(records);
    // Built once the new building is in place, so that the mesh follows its layout.
    store->navMeshSurface->Build();
    if (onComplete) onComplete();
}

bool Environment::CanIncreaseStableLevel() const {
    // With three prefabs, level 1 may rise (2 < 3) and level 2 may not. A running minigame holds
    // the change back, since the horses are cleared on the way.
    return DataSaver::Instance().GetHorseStableLevel() + 1 < std::ssize(horseStablePrefabs) &&
           !HorseMinigamesManager::Instance().HasRunningMinigame();
}

void Environment::IncreaseStableLevel() {
    if (!CanIncreaseStableLevel()) return;
    const int level = DataSaver::Instance().GetHorseStableLevel() + 1;
    DataSaver::Instance().SetHorseStableLevel(level);
    PlayerManager::Instance()._playerObject->ShowTool(nullptr);

    // The new stable takes its horses from the save.
    HorsesManager::Instance().SaveData(/*force=*/false);
    HorsesManager::Instance().ClearHorses();
    SpawnStable(level, {});
    // Raised once the load has been started, not when the building stands, so a listener may still
    // find Stable null.
    IncrasedStableLevel.Raise();
}

}  // namespace tallowin
