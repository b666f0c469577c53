// A bubble of text in the world that grows out of nothing and keeps facing a point, usually the player's eyes.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/text/text_label.h"

namespace tallowin {

class Info3dObject : public Component {
public:
    Ref<TextLabel> label;
    // What is drawn, under the object that grows and shrinks: up close it is made smaller.
    Ref<SceneObject> body;
    // How far the body reaches above the object at full size; where it is known, a body that the top of the view would
    // cut comes down toward the object, so that what it says can be read up close.
    float height = 0;

    void SetLabel(std::string text) { label->SetText(std::move(text)); }
    void SetTracking(Ref<SceneObject> point);

    void OnFirstFrame() override;
    void FrameTick() override { FaceTracked(); }

private:
    void FaceTracked();

    Ref<SceneObject> tracked;
};

}  // namespace tallowin
