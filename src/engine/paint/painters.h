// The two shapes of stroke. Set a painter up, then hand it the points to paint at.
#pragma once

#include "engine/paint/paintable.h"

namespace tallowin {

struct PainterSettings {
    int group = 0;
    PaintBlendMode blendMode = PaintBlendMode::AlphaBlend;
    Vec4 channels{1};
    Color color;
    float opacity = 1;
    float radius = 0.1f;
};

// At full strength but for its rim, where it fades out.
struct SpherePainter {
    PainterSettings settings;

    void Paint(Vec3 point) const;
};

// Projects a picture along its +Z. The picture is the square that just fits into the radius.
struct DecalPainter {
    PainterSettings settings;
    std::shared_ptr<const Texture> texture;

    void Paint(Vec3 point, Quat rotation) const;
};

}  // namespace tallowin
