// A coloured line round the silhouette of the mesh renderers on its object, or of all below it if it has none.
#pragma once

#include "engine/render/render_scene.h"
#include "engine/scene/color.h"

namespace tallowin {

class Outline : public Component {
public:
    enum class Mode {
        All,      // Shows through whatever stands in front.
        Visible,  // Hidden where the object is.
    };

    Mode mode = Mode::All;
    Color color = kWhite;
    float width = 2;  // Pixels on a screen 720 high.

    void OnEnabled() override { RenderScene::Get().outlines.Add(*this); }
    void OnDisabled() override { RenderScene::Get().outlines.Remove(*this); }
};

}  // namespace tallowin
