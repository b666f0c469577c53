#include "game/clients/player_sight.h"

#include "engine/render/camera.h"

namespace tallowin {
namespace {

// Degrees beyond the screen's sides: room for the person's width and shadow, and for a view that is turning.
constexpr float kSightMargin = 12;

}  // namespace

bool IsInPlayersSight(Vec3 feet) {
    const Camera* camera = Camera::Main();
    if (!camera) return false;

    const Vec3 ahead = Flat(camera->Object().Forward());
    const Vec3 edge = Flat(camera->ViewportPointToRay({0, 0.5f}).direction);
    const Vec3 toPerson = Flat(feet - camera->Object().Position());
    return AngleBetween(ahead, toPerson) < AngleBetween(ahead, edge) + kSightMargin;
}

}  // namespace tallowin
