// Makes workers at the edge of the lot, and knows who is still about.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace tallowin {

class WorkerBrainProvider;
class WorkerNPC;
class WorkerService;

class WorkerSpawner : public Component {
public:
    std::vector<std::function<WorkerNPC&()>> _prefabs;
    std::vector<Ref<SceneObject>> _spawnPoints;
    Vec2 _minMaxWorkerSpeed{1, 1};

    void Spawn(const WorkerBrainProvider& provider, const WorkerService& service);
    void DestroyAllWorkersInstant();
    const std::vector<Ref<WorkerNPC>>& SpawnedNPCs() const { return _spawnedNPCs; }

private:
    const SceneObject& NextSpawnPoint();

    std::vector<Ref<SceneObject>> _spawnPointsShuffled;
    std::size_t _currentSpawnPointIndex = 0;
    std::vector<Ref<WorkerNPC>> _spawnedNPCs;
};

}  // namespace tallowin
