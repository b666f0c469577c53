/*
 * Sets the object's scale afresh each late tick from the current screen size, so a resize takes
 * effect at once.
 */
#include "game/core/helpers/screen_aspect_scaler.h"

#include "engine/scene/screen.h"

namespace tallowin {

void ScreenAspectScaler::LateTick() {
    const Vec2 screen = Screen::Size();
    // With the default reference, a square screen and a scale of 1, this is 0.5625 - 1 = -0.4375,
    // added to every axis.
    const float offset = (referenceScreenSize.y / referenceScreenSize.x - screen.y / screen.x) * scale;
    Object().SetLocalScale(referenceScale + offset);
}

}  // namespace tallowin
