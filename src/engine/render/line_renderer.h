// A ribbon through some points that always faces the camera: a hose, a rope.
#pragma once

#include <vector>

#include "engine/render/render_scene.h"
#include "engine/scene/color.h"

namespace tallowin {

class LineRenderer : public Component {
public:
    std::vector<Vec3> points;  // In the world.
    float width = 0.03f;
    Color color;

    void OnEnabled() override { RenderScene::Get().lines.Add(*this); }
    void OnDisabled() override { RenderScene::Get().lines.Remove(*this); }
};

}  // namespace tallowin
