// A hired worker in the world. It walks and plays clips as its brain tells it, and goes home when the work is over.
#pragma once

#include "game/clients/walking_client.h"
#include "game/interaction/interactable.h"
#include "game/services/worker_brain.h"

namespace tallowin {

class WorkerModel;

enum class WorkerState { LookingForJob, Working, GoingHome };

struct WorkerNPCBaseData {
    int Seed = 0;
    float WorkSpeed = 1;
    Vec3 HomePosition{};
};

class WorkerNPC : public Interactable {
public:
    Ref<WalkingClient> _walkingClient;
    Ref<WorkerModel> _workerModel;
    Ref<Outline> _outlineFast;

    WorkerState State = WorkerState::LookingForJob;
    Event<WorkerNPC&> WorkerWentHome;
    Event<WorkerNPC&> WorkerWasHired;

    void Init(const WorkerNPCBaseData& baseData, std::unique_ptr<IWorkerBrain> brain);
    void StartWork();
    // With no path the worker stays put, and `reached` is never called.
    void Walk(Vec3 destination, OnMoveDone reached);
    void GoHome();
    void DestroyInstant();
    void PlayIdleAnimation();
    void PlayInteractionAnimation();

    void ShowOutlineImpl(bool flag) override;
    // Empty by design: a worker takes no orders.
    void OnInteractionAction(InteractionSystem& /*system*/) override {}
    void FrameTick() override;

private:
    void StopWork();

    WorkerNPCBaseData _baseData;
    std::unique_ptr<IWorkerBrain> _brain;
};

}  // namespace tallowin
