// Makes its object swell and shrink, to draw the eye.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace tallowin {

class ScaledObject : public Component {
public:
    float MaxScale = 1.1f;
    // For each way.
    float ScaleTime = 0.4f;
    bool Autoscale = false;

    // Stopped, it keeps the size it has.
    void SetScaling(bool value);

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void ScaleMe();
    void StartLeg();

    bool scaling = false;
    Vec3 baseScale{1};
    Vec3 largeScale{1};
    bool scaleUp = false;
    Tween tw;
};

}  // namespace tallowin
