#include "game/core/helpers/info_3d_object.h"

#include <algorithm>

#include "engine/tween/tween.h"

namespace tallowin {
namespace {

constexpr float kGrowTime = 0.3f;
// Closer than this a bubble over someone's head would reach past the top of the view, so it keeps the size in view
// that it has from here, down to the smallest that can still be read.
constexpr float kFullSizeDistance = 2.6f;
constexpr float kSmallestScale = 0.5f;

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
    body->SetLocalScale(Vec3(std::clamp(distance / kFullSizeDistance, kSmallestScale, 1.0f)));
}

}  // namespace tallowin
