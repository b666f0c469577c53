#include "game/core/helpers/info_3d_object.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/core/helpers/clear_view.h"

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
    if (height <= 0) return;
    const float drop = DropIntoView(Object().Position() + kUp * (height * scale), kTopBand, kLongestDrop);
    body->SetLocalPosition({0, -drop, 0});
}

}  // namespace tallowin
