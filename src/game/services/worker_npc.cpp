/*
 * Takes a worker from waiting for a job, through its work, to going home. The brain is initialized
 * on entering the Working state, ticked only during it, and shut down on leaving it.
 * WorkerWentHome is raised on arrival at home, or just before an instant removal.
 */
#include "game/services/worker_npc.h"

#include "engine/render/outline.h"
#include "game/services/worker_model.h"
#include "platform/log.h"

namespace tallowin {

void WorkerNPC::Init(const WorkerNPCBaseData& baseData, std::unique_ptr<IWorkerBrain> brain) {
    _baseData = baseData;
    _brain = std::move(brain);
    CanInteract = true;
    State = WorkerState::LookingForJob;
}

void WorkerNPC::StartWork() {
    State = WorkerState::Working;
    _brain->Initialize();
    WorkerWasHired.Raise(*this);
}

void WorkerNPC::StopWork() {
    // A worker on its way home can still be removed by DestroyInstant. The test keeps its brain
    // from being shut down twice.
    if (State == WorkerState::Working) _brain->Shutdown();
    CanInteract = false;
    State = WorkerState::GoingHome;
}

void WorkerNPC::Walk(Vec3 destination, OnMoveDone reached) {
    const bool started = _walkingClient->TryMoveToOrClosest(destination, [this, reached = std::move(reached)] {
        // Idle comes first, so that the callback can still choose another clip.
        PlayIdleAnimation();
        reached();
    });
    Log::Info("Trying to walk to ({:.2f}, {:.2f}, {:.2f}), path found: {}", destination.x, destination.y, destination.z,
              started ? "True" : "False");
    if (started) _workerModel->PlayWalking();
}

void WorkerNPC::GoHome() {
    // A second call must not begin the walk again.
    if (State == WorkerState::GoingHome) return;
    StopWork();
    Walk(_baseData.HomePosition, [this] {
        WorkerWentHome.Raise(*this);
        _walkingClient->DestroyMe();
    });
}

void WorkerNPC::DestroyInstant() {
    StopWork();
    WorkerWentHome.Raise(*this);
    Object().Destroy();
}

void WorkerNPC::PlayIdleAnimation() {
    _workerModel->PlayIdle();
}

void WorkerNPC::PlayInteractionAnimation() {
    _workerModel->PlayInteraction();
}

void WorkerNPC::ShowOutlineImpl(bool flag) {
    _outlineFast->SetEnabled(flag);
}

void WorkerNPC::FrameTick() {
    Interactable::FrameTick();
    if (State == WorkerState::Working) _brain->Tick();
}

}  // namespace tallowin
