/*
 * Converts between screen, viewport and world for a perspective view along +Z. HalfExtent and
 * Towards carry the shared geometry one metre ahead, and the rays and point conversions scale it.
 * Enabled cameras register with the RenderScene, which is where Main looks for them.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/render_scene.h"
#include "engine/scene/screen.h"

namespace tallowin {
namespace {

// Keeps a point in the camera's own plane from dividing by zero.
constexpr float kLeastDepth = 1e-5f;

}  // namespace

Camera* Camera::Main() {
    for (Camera& camera : RenderScene::Get().cameras) {
        if (!camera.isOverlay) return &camera;
    }
    return nullptr;
}

Mat4 Camera::ViewMatrix() const {
    // Scale is left out, so a scaled object does not stretch the view.
    return glm::inverse(ComposeMatrix(Object().Position(), Object().Rotation(), Vec3(1)));
}

Mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), Screen::Aspect(), nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(point / Vec2(Screen::Size()));
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    return {Object().Position(), glm::normalize(Towards(point))};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    // Towards is not normalized here: its forward part is 1, so multiplying by z gives a depth of
    // exactly z, not a length along the ray.
    return Object().Position() + Towards(Vec2(point) / Vec2(Screen::Size())) * point.z;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 local = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    const float depth = std::abs(local.z) < kLeastDepth ? kLeastDepth : local.z;
    // With a field of view of 60 degrees the half height is 0.577 per metre, so a point 2 ahead
    // and 1.155 up lands at 1, the top edge.
    const Vec2 viewportPoint = Vec2(local) / (HalfExtent() * depth) * 0.5f + 0.5f;
    return {viewportPoint * Vec2(Screen::Size()), local.z};
}

void Camera::OnEnabled() {
    RenderScene::Get().cameras.Add(*this);
}

void Camera::OnDisabled() {
    RenderScene::Get().cameras.Remove(*this);
}

Vec2 Camera::HalfExtent() const {
    return Vec2(Screen::Aspect(), 1) * std::tan(glm::radians(fieldOfView) / 2);
}

Vec3 Camera::Towards(Vec2 viewportPoint) const {
    return Object().Rotation() * Vec3((viewportPoint * 2.0f - 1.0f) * HalfExtent(), 1);
}

}  // namespace tallowin
