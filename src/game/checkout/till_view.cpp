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
constexpr float kTillViewPitch = 13;
constexpr float kTillAsideYaw = 7;
constexpr float kTillAsideTime = 0.4f;

}  // namespace

void TillView::OnCreated() {
    FitToScreen();
    Screen::Get().Resized.Subscribe(*this, &TillView::FitToScreen);
}

void TillView::FitToScreen() {
    const float halfHeight = std::tan(glm::radians(kTillViewWidth / 2)) / Screen::Aspect();
    camera->fieldOfView = std::max(kTillViewLeastHeight, 2 * glm::degrees(std::atan(halfHeight)));

    // What a squarer screen sees more is added at the top, which keeps the belt below the action buttons.
    const float pitch = kTillViewPitch - (camera->fieldOfView - kTillViewLeastHeight) / 2;
    camera->Object().SetLocalEuler({pitch, 0, 0});
}

void TillView::SetActive(bool flag) {
    camera->SetEnabled(flag);
}

void TillView::TurnAside(bool flag) {
    Tween::KillAll(*this);
    const Vec3 angles(0, flag ? kTillAsideYaw : 0, 0);
    Tween::LocalRotate(*this, angles, kTillAsideTime).SetEase(Ease::InOutQuad);
}

}  // namespace tallowin
