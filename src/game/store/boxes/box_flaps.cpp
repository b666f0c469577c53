#include "game/store/boxes/box_flaps.h"

#include <algorithm>
#include <cmath>

namespace tallowin {
namespace {

constexpr float kFlapSwingTime = 0.45f;
// Past level, so that the flaps hang out of the way.
constexpr float kOpenFlapAngle = 215;
// The share of the whole swing by which the inner flaps follow the outer ones.
constexpr float kInnerFlapLag = 0.3f;

void PitchFlaps(const std::vector<Ref<SceneObject>>& flaps, float share) {
    const float pitch = kOpenFlapAngle * Evaluate(Ease::InOutSine, std::clamp(share, 0.0f, 1.0f));
    for (const Ref<SceneObject>& flap : flaps) {
        // A flap's hinge lies on the rim, straight out from the middle of the box.
        const Vec3 hinge = flap->LocalPosition();
        flap->SetLocalEuler({pitch, glm::degrees(std::atan2(hinge.x, hinge.z)), 0});
    }
}

}  // namespace

void BoxFlaps::SwingTo(float target) {
    swing.Kill();
    const float time = kFlapSwingTime * std::abs(target - openness);
    swing = Tween::Value(*this, openness, target, time, [this](float share) { Show(share); }).SetEase(Ease::Linear);
}

void BoxFlaps::Show(float share) {
    openness = share;
    const bool isShut = share <= 0;
    closedModel->SetActive(isShut);
    openModel->SetActive(!isShut);
    contents->SetActive(!isShut);
    PitchFlaps(outerFlaps, share / (1 - kInnerFlapLag));
    PitchFlaps(innerFlaps, (share - kInnerFlapLag) / (1 - kInnerFlapLag));
}

}  // namespace tallowin
