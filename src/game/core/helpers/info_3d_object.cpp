#include "game/core/helpers/info_3d_object.h"

#include "engine/tween/tween.h"

namespace tallowin {
namespace {

constexpr float kGrowTime = 0.3f;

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
    if (tracked) Object().LookAt(tracked->Position());
}

}  // namespace tallowin
