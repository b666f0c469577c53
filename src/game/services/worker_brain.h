// What a hired worker does all day, and what makes one such mind for each worker.
#pragma once

#include <memory>

namespace tallowin {

class WorkerNPC;
class WorkerService;

class IWorkerBrain {
public:
    virtual ~IWorkerBrain() = default;

    virtual void Initialize() = 0;
    virtual void Shutdown() = 0;
    // Every frame between the two.
    virtual void Tick() = 0;
    virtual void ResetTimer() = 0;
};

class WorkerBrainProvider {
public:
    virtual ~WorkerBrainProvider() = default;

    virtual std::unique_ptr<IWorkerBrain> Get(WorkerNPC& npc, const WorkerService& workerService) const = 0;
};

}  // namespace tallowin
