#include "game/checkout/till_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/screen.h"
#include "engine/tween/tween.h"

namespace tallowin {
namespace {

// Degrees.
constexpr float kTillViewWidth = 80;
constexpr float kTillViewLeastHeight = 52;
constexpr float kTillAsideYaw = 7;
constexpr float kTillAsideTime = 0.4f;

}  // namespace

void TillView::OnCreated() {
    restAngles = Object().LocalEuler();
    FitToScreen();
    Screen::Get().Resized.Subscribe(*this, &TillView::FitToScreen);
}

void TillView::FitToScreen() {
    const float halfHeight = std::tan(glm::radians(kTillViewWidth / 2)) / Screen::Aspect();
    camera->fieldOfView = std::max(kTillViewLeastHeight, 2 * glm::degrees(std::atan(halfHeight)));
}

void TillView::SetActive(bool flag) {
    camera->SetEnabled(flag);
}

void TillView::TurnAside(bool flag) {
    Tween::KillAll(*this);
    const Vec3 angles = restAngles + Vec3(0, flag ? kTillAsideYaw : 0, 0);
    Tween::LocalRotate(*this, angles, kTillAsideTime).SetEase(Ease::InOutQuad);
}

}  // namespace tallowin
