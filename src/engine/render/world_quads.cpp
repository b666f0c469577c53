/*
 * Keeps quads together with their box in object space, and lists the component with the render
 * scene while it is enabled. A picture rebuilds its single quad on a change of sprite or colour.
 */
#include "engine/render/world_quads.h"

#include "engine/render/render_scene.h"

namespace tallowin {

void WorldQuads::SetQuads(std::vector<WorldQuad> value) {
    quads = std::move(value);
    localBounds = {};
    for (const WorldQuad& quad : quads) {
        // The flip of x swaps left and right, but Add sorts each axis by itself.
        localBounds.Add(ToObjectSpace(quad.rect.min));
        localBounds.Add(ToObjectSpace(quad.rect.max));
    }
}

void WorldQuads::OnEnabled() {
    RenderScene::Get().quads.Add(*this);
}

void WorldQuads::OnDisabled() {
    RenderScene::Get().quads.Remove(*this);
}

void WorldPicture::SetSprite(Sprite value) {
    sprite = std::move(value);
    Refresh();
}

void WorldPicture::SetColor(Color value) {
    color = value;
    Refresh();
}

void WorldPicture::Refresh() {
    const Vec2 pixels = sprite.PixelSize();
    if (pixels.x <= 0 || pixels.y <= 0) return SetQuads({});
    // The smaller ratio fits both ways: 200 by 100 pixels in a 1 by 1 frame give a half size of
    // 0.5 by 0.25.
    const Vec2 half = pixels * std::min(frameSize.x / pixels.x, frameSize.y / pixels.y) / 2.0f;
    SetQuads({{{-half, half}, sprite, color}});
}

}  // namespace tallowin
