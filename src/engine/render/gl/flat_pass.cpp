/*
 * Streams flat triangles to the card and draws them with the "flat" shader. Draw uploads each
 * batch of a list in turn, while DrawOverlay uploads everything once and then draws ranges of its
 * indices, each cut to its own rectangle.
 */
#include "engine/render/gl/flat_pass.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/gl/vertex_layout.h"

namespace tallowin {

template <class AnyVertex>
void FlatPass::Upload(const std::vector<AnyVertex>& vertexData, const std::vector<std::uint32_t>& indexData) {
    // The vertex array records the index buffer and the attributes, so it must be bound before
    // they are set.
    glBindVertexArray(layout);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, indexData, GL_STREAM_DRAW);
    Fill(GL_ARRAY_BUFFER, vertices, vertexData, GL_STREAM_DRAW);
    // Two or three, depending on the vertex type, so one template serves both screens and the
    // world.
    const int dimensions = decltype(AnyVertex::position)::length();
    PointAttribute<AnyVertex>(kPositionAttribute, dimensions, offsetof(AnyVertex, position));
    PointAttribute<AnyVertex>(kUvAttribute, 2, offsetof(AnyVertex, uv));
    PointAttribute<AnyVertex>(kColorAttribute, 4, offsetof(AnyVertex, color), GL_UNSIGNED_BYTE, /*normalized=*/true);
}

void FlatPass::Draw(const FlatList& list, const Vantage& view, const DrawState& state) {
    if (list.IsEmpty()) return;
    state.Apply();
    device.CountAs(DrawKind::Flats);
    device.UseProgram("flat").Set("toClip", view.worldToClip);
    for (const FlatList::Batch& batch : list.Batches()) {
        Upload(batch.vertices, batch.indices);
        device.BindTexture(batch.texture);
        device.DrawIndexed(0, batch.indices.size());
    }
}

void FlatPass::DrawOverlay(const Overlay& overlay, IVec2 screenSize) {
    if (overlay.batches.empty()) return;
    const Vec2 screen = screenSize;
    kOnTop.Apply();
    device.CountAs(DrawKind::Widgets);
    // Zero is at the bottom left, as it is for glScissor, so clips need no flipping.
    device.UseProgram("flat").Set("toClip", glm::ortho(0.0f, screen.x, 0.0f, screen.y));
    Upload(overlay.vertices, overlay.indices);

    glEnable(GL_SCISSOR_TEST);
    for (const OverlayBatch& batch : overlay.batches) {
        const IVec2 min = glm::round(glm::clamp(batch.clip.min, Vec2{}, screen));
        // Never below min, since OpenGL rejects a negative size: a clip from 300 to 200 becomes 0
        // wide.
        const IVec2 max = glm::round(glm::clamp(batch.clip.max, Vec2(min), screen));
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
        device.BindTexture(batch.texture);
        device.DrawIndexed(batch.firstIndex, batch.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace tallowin
