// What the screens hand to the renderer each frame: flat triangles, drawn over the world in the order given.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace tallowin {

struct OverlayVertex {
    Vec2 position;  // Screen pixels.
    Vec2 uv;
    Rgba color;  // sRGB with premultiplied alpha; multiplies the texture.
};

// One draw call.
struct OverlayBatch {
    std::shared_ptr<Texture> texture;
    Rect clip;  // Screen pixels.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct Overlay {
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<OverlayBatch> batches;
};

}  // namespace tallowin
