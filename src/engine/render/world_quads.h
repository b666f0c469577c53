// Flat pictures and lettering in the world: unlit, blended, and readable from the side the object's +Z points to.
// All that share a texture are drawn together.
#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/color.h"
#include "engine/scene/scene_object.h"

namespace tallowin {

struct WorldQuad {
    // In the object's XY plane, in metres: x to the reader's right (the object's -X), y up.
    Rect rect;
    // Without a texture the quad is plain `color`.
    Sprite sprite;
    Color color;
};

class WorldQuads : public Component {
public:
    // Lettering is drawn over all pictures, and spared the smoothing of edges, which would smear it.
    bool isLettering = false;

    // Later quads cover earlier ones of the same texture.
    void SetQuads(std::vector<WorldQuad> value);
    const std::vector<WorldQuad>& Quads() const { return quads; }
    const Bounds& LocalBounds() const { return localBounds; }
    Bounds WorldBounds() const { return localBounds.Transformed(Object().Matrix()); }

    // A point of a quad's `rect` in the object's own space.
    static Vec3 ToObjectSpace(Vec2 point) { return {-point.x, point.y, 0}; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::vector<WorldQuad> quads;
    Bounds localBounds;
};

// One picture, centred on its object and as large as fits a frame without being stretched.
class WorldPicture : public WorldQuads {
public:
    explicit WorldPicture(Vec2 frameSize) : frameSize(frameSize) {}

    // An empty sprite shows nothing.
    void SetSprite(Sprite value);
    const Sprite& GetSprite() const { return sprite; }
    void SetColor(Color value);
    Color GetColor() const { return color; }

private:
    void Refresh();

    Vec2 frameSize;
    Sprite sprite;
    Color color;
};

}  // namespace tallowin
