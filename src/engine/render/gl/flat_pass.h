// Draws unlit, textured triangles: those in the world, and the screens.
#pragma once

#include "engine/render/frame/flat_list.h"
#include "engine/render/frame/vantage.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/draw_state.h"
#include "engine/render/overlay.h"

namespace tallowin {

// Both kinds of drawing share one layout and one pair of buffers, so each upload replaces the
// triangles of the last.
class FlatPass {
public:
    explicit FlatPass(Device& device) : device(device) {}

    void Draw(const FlatList& list, const Vantage& view, const DrawState& state);
    void DrawOverlay(const Overlay& overlay, IVec2 screenSize);

private:
    // Defined in the source file, so only code there can instantiate it.
    template <class AnyVertex>
    void Upload(const std::vector<AnyVertex>& vertexData, const std::vector<std::uint32_t>& indexData);

    // Must outlive the pass.
    Device& device;
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
};

}  // namespace tallowin
