// Where a hire asks for its worker. Whoever is still about when the day ends is taken away.
#pragma once

#include "game/core/game_time_manager.h"
#include "game/core/singleton.h"
#include "game/services/worker_spawner.h"

namespace tallowin {

class WorkerManager : public Singleton<WorkerManager> {
public:
    Ref<WorkerSpawner> _workerSpawner;

    void Init() { GameTimeManager::DayEnd.Subscribe(*_workerSpawner, &WorkerSpawner::DestroyAllWorkersInstant); }
    void SpawnWorker(const WorkerBrainProvider& provider, const WorkerService& service) {
        _workerSpawner->Spawn(provider, service);
    }
};

}  // namespace tallowin
