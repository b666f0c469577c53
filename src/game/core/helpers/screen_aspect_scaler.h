// Shrinks its object on a screen that is taller for its width than the reference, and grows it on a wider one.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

class ScreenAspectScaler : public Component {
public:
    Vec2 referenceScreenSize{1280, 720};
    Vec3 referenceScale{1};
    float scale = 0;

    void LateTick() override;
};

}  // namespace tallowin
