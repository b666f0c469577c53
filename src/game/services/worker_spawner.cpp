/*
 * Spawns workers at shuffled points and keeps a list of them. Spawn places a worker, listens for
 * its going home, hands it its data and brain, and only then starts its work; the going-home event
 * takes it off the list.
 */
#include "game/services/worker_spawner.h"

#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "game/core/utils.h"
#include "game/services/worker_npc.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr float kWorkerSeedRange = 1'000'000;

}  // namespace

const SceneObject& WorkerSpawner::NextSpawnPoint() {
    // Both start empty, so the first call fills the shuffled copy. With three points, three calls
    // use each entry once before the next shuffle. There must be at least one spawn point.
    if (_currentSpawnPointIndex == _spawnPointsShuffled.size()) {
        _spawnPointsShuffled = _spawnPoints;
        Utils::ShuffleList(_spawnPointsShuffled);
        _currentSpawnPointIndex = 0;
    }
    return *_spawnPointsShuffled[_currentSpawnPointIndex++];
}

void WorkerSpawner::Spawn(const WorkerBrainProvider& provider, const WorkerService& service) {
    const Vec3 home = NextSpawnPoint().Position();
    WorkerNPC& worker = Scene::Spawn([&]() -> WorkerNPC& {
        WorkerNPC& made = _prefabs[Random::Range(0, static_cast<int>(_prefabs.size()))]();
        made.Object().SetPosition(home);
        return made;
    });
    worker.WorkerWentHome.Subscribe(*this, [this](WorkerNPC& gone) { std::erase(_spawnedNPCs, Ref(gone)); });
    _spawnedNPCs.emplace_back(worker);

    const WorkerNPCBaseData baseData{
        .Seed = static_cast<int>(Random::Value() * kWorkerSeedRange),
        .WorkSpeed = Random::Range(_minMaxWorkerSpeed.x, _minMaxWorkerSpeed.y),
        .HomePosition = home,
    };
    worker.Init(baseData, provider.Get(worker, service));
    worker.StartWork();
    Log::Info("Spawned worker!");
}

void WorkerSpawner::DestroyAllWorkersInstant() {
    // Each takes itself off the list.
    const std::vector<Ref<WorkerNPC>> workers = _spawnedNPCs;
    // Looping over the copy keeps the iteration valid while _spawnedNPCs shrinks.
    for (const Ref<WorkerNPC>& worker : workers) worker->DestroyInstant();
}

}  // namespace tallowin
