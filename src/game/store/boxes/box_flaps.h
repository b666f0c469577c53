// Swings a box's flaps. A shut box is drawn as one mesh, without its flaps and without the goods inside.
#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace tallowin {

class BoxFlaps : public Component {
public:
    Ref<SceneObject> closedModel;
    Ref<SceneObject> openModel;
    Ref<SceneObject> contents;
    // The long flaps lie on top, so they open first and close last.
    std::vector<Ref<SceneObject>> outerFlaps;
    std::vector<Ref<SceneObject>> innerFlaps;

    // Either takes over from the other where that has got to.
    void PlayOpen() { SwingTo(1); }
    void PlayClose() { SwingTo(0); }

    void OnCreated() override { Show(0); }

private:
    void SwingTo(float target);
    void Show(float share);

    float openness = 0;
    Tween swing;
};

}  // namespace tallowin
