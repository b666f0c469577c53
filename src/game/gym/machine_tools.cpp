/*
 * Starts and stops the motion, mist and sound that show a tool at work.
 */
#include "game/gym/machine_tools.h"

#include "game/core/sound_engine.h"

namespace tallowin {
namespace {

void SetSound(const Ref<AudioSource>& sound, bool flag) {
    if (!sound) return;
    // Stops without asking SoundEngine, so a loop that began while sound was allowed can still be
    // ended afterwards.
    if (!flag) return sound->Stop();
    if (SoundEngine::Instance().ShouldPlaySound()) sound->Play();
}

}  // namespace

void WrenchTool::StartUseAnimation() {
    turning.Kill();
    turning = Tween::LocalRotate(pivot, rotateVector, duration).SetLoops(-1, LoopType::Yoyo);
    SetSound(workSound, true);
}

void WrenchTool::StopUseAnimation() {
    SetSound(workSound, false);
    if (!pivot) return;
    // The endless yoyo can be cut at any angle, so the pose is zeroed once the tween is gone.
    Tween::KillAll(pivot);
    pivot->SetLocalPosition({});
    pivot->SetLocalEuler({});
}

void SprayTool::StartUseAnimation() {
    if (particleSystem) particleSystem->Play();
    SetSound(workSound, true);
}

void SprayTool::StopUseAnimation() {
    if (particleSystem) particleSystem->Stop();
    SetSound(workSound, false);
}

}  // namespace tallowin
