/*
 * Blends a worker's body between its idle, walking and interaction clips, and returns it to idle
 * when a clip comes to its end.
 */
#include "game/services/worker_model.h"

#include "engine/animation/animator.h"

namespace tallowin {
namespace {

constexpr float kWorkerClipFade = 0.3f;

}  // namespace

void WorkerModel::OnCreated() {
    _animation->Clip(_interactionAnimationClip).loop = false;
    // The clip's name is not checked, so another clip set not to loop would lead back to idle too.
    _animation->ClipFinished.Subscribe(*this, [this](std::string_view /*clip*/) { PlayIdle(); });
    _animation->Play(_idleAnimationClip);
}

void WorkerModel::PlayIdle() {
    _animation->CrossFade(_idleAnimationClip, kWorkerClipFade);
}

void WorkerModel::PlayWalking() {
    _animation->CrossFade(_walkingAnimationClip, kWorkerClipFade);
}

void WorkerModel::PlayInteraction() {
    _animation->CrossFade(_interactionAnimationClip, kWorkerClipFade);
}

}  // namespace tallowin
