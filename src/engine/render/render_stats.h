// What a frame cost, over all its passes.
#pragma once

namespace tallowin {

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    // Copies held on the graphics card.
    int residentMeshes = 0;
    int residentTextures = 0;
};

}  // namespace tallowin
