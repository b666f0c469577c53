/*
 * Gathers flat polygons into one vertex and index list per texture, except where the order of
 * coats forbids sharing. BatchFor picks or inserts the batch, and its reference holds only until
 * the next call, since an insertion moves the others.
 */
#include "engine/render/frame/flat_list.h"

#include <algorithm>

namespace tallowin {

Rgba Premultiplied(Color color) {
    const Vec4 straight = glm::clamp(color.ToVec4(), 0.0f, 1.0f);
    // Adding 0.5 rounds, as the cast cuts off: half-transparent (1, 0.5, 0) becomes 128, 64, 0
    // with alpha 128.
    const glm::u8vec4 bytes(Vec4(Vec3(straight), 1) * straight.a * 255.0f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

FlatList::Batch& FlatList::BatchFor(const std::shared_ptr<Texture>& texture) {
    const bool hasPlain = !batches.empty() && !batches.front().texture;
    // Inserting in front shifts the textured batches by one; the two counts leave the plain batch
    // out, so they stay right.
    if (!texture) return hasPlain ? batches.front() : *batches.insert(batches.begin(), Batch{});

    const std::ptrdiff_t plainCount = hasPlain ? 1 : 0;
    // If the first coat used A then B, the next may reuse B but not A, which is drawn before B; a
    // second batch for A is appended.
    const auto firstAllowed = batches.begin() + plainCount + coatsFirstBatch;
    auto found = std::ranges::find(firstAllowed, batches.end(), texture, &Batch::texture);
    if (found == batches.end()) found = batches.insert(found, Batch{texture});
    stacksLastBatch = std::max(stacksLastBatch, found - batches.begin() - plainCount);
    return *found;
}

void FlatList::AddPolygon(std::span<const FlatVertex> corners, const std::shared_ptr<Texture>& texture) {
    Batch& batch = BatchFor(texture);
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), corners.begin(), corners.end());
    // A fan round the first corner: four corners give 0, 1, 2 and 0, 2, 3.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
    }
}

void FlatList::AddQuad(Vec3 bottomLeft, Vec3 right, Vec3 up, const Sprite& sprite, Color color) {
    const Rgba bytes = Premultiplied(color);
    const Rect& uv = sprite.uv;
    // The lower corners take uv.max.y, because v runs down the picture.
    const std::array<FlatVertex, 4> corners{{{bottomLeft, {uv.min.x, uv.max.y}, bytes},
                                             {bottomLeft + up, uv.min, bytes},
                                             {bottomLeft + up + right, {uv.max.x, uv.min.y}, bytes},
                                             {bottomLeft + right, uv.max, bytes}}};
    AddPolygon(corners, sprite.texture);
}

}  // namespace tallowin
