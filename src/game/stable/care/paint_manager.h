// The two ways in which a coat's mask is written: a whole channel at once, or a stroke at a point in the world.
#pragma once

#include "engine/paint/painters.h"
#include "game/core/singleton.h"

namespace tallowin {

struct PaintableMask {
    // Its object carries the texture.
    Ref<SceneObject> Target;
    int PaintGroup = 0;
    Ref<PaintableTexture> Texture;
};

namespace PaintableMaskUtils {

// The mask lies on the mesh's first texture coordinates. Whoever owns the material hands it the texture.
void CreateMask(PaintableMask& mask, Paintable& paintable, int textureWidth, int textureHeight, int materialIndex,
                Color color);

}  // namespace PaintableMaskUtils

class PaintManager : public Singleton<PaintManager> {
public:
    static constexpr int HorseSkinPaintableGroup = 0;

    void MixColor(const PaintableMask& mask, Color color, MixTextureOp op, Vec4 channels) const;
    void PaintSphere(int paintGroup, PaintBlendMode blendMode, Vec4 channels, Color color, float opacity, Vec3 position,
                     float radius);
    void PaintDecal(std::shared_ptr<const Texture> decal, int paintGroup, PaintBlendMode blendMode, Vec4 channels,
                    Color color, float opacity, Vec3 position, float radius, Quat rotation);

private:
    SpherePainter _paintSphere;
    DecalPainter _paintDecal;
};

}  // namespace tallowin
