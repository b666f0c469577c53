/*
 * Gives a coat's mask its texture and then writes on it in two ways. A mix goes straight to the
 * texture that CreateMask stored in the mask, so the mask must have been created first; a stroke
 * names no mask and carries a paint group instead.
 */
#include "game/stable/care/paint_manager.h"

namespace tallowin {

void PaintableMaskUtils::CreateMask(PaintableMask& mask, Paintable& paintable, int textureWidth, int textureHeight,
                                    int materialIndex, Color color) {
    auto& texture = mask.Target->Add<PaintableTexture>();
    texture.materialIndex = materialIndex;
    texture.group = mask.PaintGroup;
    texture.size = {textureWidth, textureHeight};
    texture.clearColor = color;
    // The coat reads only the red and the green.
    texture.keptChannels = Texture::Channels::RedGreen;
    // The mask and the paintable share this one texture, and both get it after its fields are
    // filled in.
    mask.Texture = texture;
    paintable.Register(texture);
}

void PaintManager::MixColor(const PaintableMask& mask, Color color, MixTextureOp op, Vec4 channels) const {
    mask.Texture->Mix(color, op, channels);
}

void PaintManager::PaintSphere(int paintGroup, PaintBlendMode blendMode, Vec4 channels, Color color, float opacity,
                               Vec3 position, float radius) {
    // The settings are replaced whole at each stroke, so nothing of the last one carries over.
    _paintSphere.settings = {paintGroup, blendMode, channels, color, opacity, radius};
    _paintSphere.Paint(position);
}

void PaintManager::PaintDecal(std::shared_ptr<const Texture> decal, int paintGroup, PaintBlendMode blendMode,
                              Vec4 channels, Color color, float opacity, Vec3 position, float radius, Quat rotation) {
    _paintDecal.settings = {paintGroup, blendMode, channels, color, opacity, radius};
    _paintDecal.texture = std::move(decal);
    _paintDecal.Paint(position, rotation);
}

}  // namespace tallowin
