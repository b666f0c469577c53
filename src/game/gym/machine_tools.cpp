#include "game/gym/machine_tools.h"

namespace tallowin {

void WrenchTool::StartUseAnimation() {
    turning.Kill();
    turning = Tween::LocalRotate(pivot, rotateVector, duration).SetLoops(-1, LoopType::Yoyo);
}

void WrenchTool::StopUseAnimation() {
    if (!pivot) return;
    Tween::KillAll(pivot);
    pivot->SetLocalPosition({});
    pivot->SetLocalEuler({});
}

void SprayTool::StartUseAnimation() {
    if (particleSystem) particleSystem->Play();
}

void SprayTool::StopUseAnimation() {
    if (particleSystem) particleSystem->Stop();
}

}  // namespace tallowin
