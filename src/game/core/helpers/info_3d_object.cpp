#include "game/core/helpers/info_3d_object.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace tallowin {
namespace {

constexpr float kGrowTime = 0.3f;
// Closer than this a bubble over someone's head would reach past the top of the view, so it keeps the size in view
// that it has from here, down to the smallest that can still be read.
constexpr float kFullSizeDistance = 2.6f;
constexpr float kSmallestScale = 0.5f;
// The top of the view that the money and the level cover, as a share of its height.
constexpr float kTopBand = 0.2f;
// At the most about a head's height, so that the bubble stays above the face it belongs to.
constexpr float kLongestDrop = 0.35f;

}  // namespace

void Info3dObject::SetTracking(Ref<SceneObject> point) {
    tracked = point;
    FaceTracked();
}

void Info3dObject::OnFirstFrame() {
    Object().SetLocalScale(Vec3{});
    Tween::Scale(*this, Vec3(1), kGrowTime);
}

void Info3dObject::FaceTracked() {
    if (!tracked) return;
    Object().LookAt(tracked->Position());
    if (!body) return;
    const float distance = glm::distance(Object().Position(), tracked->Position());
    const float scale = std::clamp(distance / kFullSizeDistance, kSmallestScale, 1.0f);
    body->SetLocalScale(Vec3(scale));
    const Camera* camera = Camera::Main();
    if (height <= 0 || !camera) return;
    // The drop that brings the top down to the edge of what the view shows clear, worked out in the camera's frame,
    // so that a view tilted down toward someone's face is allowed for.
    const SceneObject& eye = camera->Object();
    const Vec3 toTop = Object().Position() + kUp * (height * scale) - eye.Position();
    const float slope = std::tan(glm::radians(camera->fieldOfView) / 2) * (1 - 2 * kTopBand);
    const float above = glm::dot(toTop, eye.Up()) - slope * glm::dot(toTop, eye.Forward());
    const float perMetre = eye.Up().y - slope * eye.Forward().y;
    const float drop = perMetre > 0 ? above / perMetre : 0;
    body->SetLocalPosition({0, -std::clamp(drop, 0.0f, kLongestDrop), 0});
}

}  // namespace tallowin
