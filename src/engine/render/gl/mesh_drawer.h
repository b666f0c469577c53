// Issues the draw call for a batch of meshes, for any shader that includes pose.glsl.
#pragma once

#include "engine/render/frame/draw_list.h"
#include "engine/render/gl/device.h"

namespace tallowin {

class MeshDrawer {
public:
    explicit MeshDrawer(Device& device) : device(device) {}

    // With the program in use, whose variant must be skinned if the batch is.
    void Draw(const MeshBatch& batch, Program& program);
    // Their shapes alone, for depth and stencil.
    void DrawShapes(std::span<const MeshBatch> batches, const Mat4& worldToClip);

private:
    Device& device;
    GlBuffer instances;
};

}  // namespace tallowin
