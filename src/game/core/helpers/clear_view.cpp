/*
 * Measures how far a point lies above a slanted line of sight, and divides that by what each metre
 * of lowering gains.
 */
#include "game/core/helpers/clear_view.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"

namespace tallowin {

float DropIntoView(Vec3 top, float topBand, float longest) {
    const Camera* camera = Camera::Main();
    if (!camera) return 0;
    const SceneObject& eye = camera->Object();
    const Vec3 toTop = top - eye.Position();
    // For a 60 degree view and a band of 0.2 this is 0.577 * 0.6, about 0.35.
    const float slope = std::tan(glm::radians(camera->fieldOfView) / 2) * (1 - 2 * topBand);
    const float above = glm::dot(toTop, eye.Up()) - slope * glm::dot(toTop, eye.Forward());
    const float perMetre = eye.Up().y - slope * eye.Forward().y;
    // Without a positive gain, lowering cannot help, so the drop is 0.
    const float drop = perMetre > 0 ? above / perMetre : 0;
    return std::clamp(drop, 0.0f, longest);
}

}  // namespace tallowin
