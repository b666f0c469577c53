// Unlit, blended triangles in the world, made anew each frame and gathered by texture.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/color.h"

namespace tallowin {

struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    Rgba color;  // sRGB with premultiplied alpha.
};

Rgba Premultiplied(Color color);

class FlatList {
public:
    struct Batch {
        std::shared_ptr<Texture> texture;  // Null for plain colour.
        std::vector<FlatVertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    // A convex polygon.
    void AddPolygon(std::span<const FlatVertex> corners, const std::shared_ptr<Texture>& texture = nullptr);
    // `right` and `up` are its whole edges.
    void AddQuad(Vec3 bottomLeft, Vec3 right, Vec3 up, const Sprite& sprite, Color color);

    // Gathering by texture reorders polygons. Within one stack, those of a new coat still cover all the coats before.
    // Plain colour takes no part in this.
    void StartStack() { coatsFirstBatch = stacksLastBatch = 0; }
    void StartCoat() { coatsFirstBatch = stacksLastBatch; }

    bool IsEmpty() const { return batches.empty(); }
    // Plain colour first, as it is what pictures lie on; then in the order their textures came up.
    const std::vector<Batch>& Batches() const { return batches; }

private:
    Batch& BatchFor(const std::shared_ptr<Texture>& texture);

    std::vector<Batch> batches;
    // Both count the textured batches only.
    std::ptrdiff_t coatsFirstBatch = 0;
    std::ptrdiff_t stacksLastBatch = 0;
};

}  // namespace tallowin
