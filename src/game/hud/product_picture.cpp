/*
 * Draws a product's picture at the size it has on screen, from a copy shrunk to that many pixels.
 * Draw works out the size and asks ProductPictureCache, which makes each copy once, puts it in the
 * shared text atlas and keeps it by picture path and size. A new atlas edition empties the cache.
 */
#include "game/hud/product_picture.h"

#include <algorithm>
#include <cmath>

#include "engine/text/text.h"
#include "engine/ui/painter.h"
#include "game/catalogue/general_product.h"

namespace tallowin {
namespace {

// The mean of the pixels between two corners, each weighted by how much of it lies there.
Rgba MeanColor(const Bitmap& picture, Vec2 from, Vec2 to) {
    // Held to the picture's size, so a corner that rounding pushes past the edge reads no pixel
    // outside.
    const IVec2 end = glm::min(IVec2(glm::ceil(to)), picture.size);
    Vec4 sum{0};
    for (int y = static_cast<int>(from.y); y < end.y; ++y) {
        for (int x = static_cast<int>(from.x); x < end.x; ++x) {
            // Shrinking 3 pixels to 2 makes steps of 1.5: the first result takes all of pixel 0
            // and half of pixel 1.
            const Vec2 covered = glm::min(Vec2(x + 1, y + 1), to) - glm::max(Vec2(x, y), from);
            const Rgba pixel = picture.At(x, y);
            sum += Vec4(pixel.r, pixel.g, pixel.b, pixel.a) * (covered.x * covered.y);
        }
    }
    // The added half turns the cut to a byte into rounding: 127.6 becomes 128, not 127.
    const Vec4 mean = sum / ((to.x - from.x) * (to.y - from.y)) + 0.5f;
    const auto byte = [](float value) { return static_cast<std::uint8_t>(value); };
    return {byte(mean.r), byte(mean.g), byte(mean.b), byte(mean.a)};
}

Bitmap ShrunkToFit(const Bitmap& picture, int side) {
    const int longest = std::max(picture.size.x, picture.size.y);
    if (longest <= side) return picture;
    // 400 by 300 with a side of 100 becomes 100 by 75. The 1 keeps a very thin picture, such as
    // 1000 by 2, from losing its short side.
    Bitmap shrunk(glm::max(picture.size * side / longest, 1));
    const Vec2 step = Vec2(picture.size) / Vec2(shrunk.size);
    for (int y = 0; y < shrunk.size.y; ++y) {
        for (int x = 0; x < shrunk.size.x; ++x) {
            shrunk.At(x, y) = MeanColor(picture, Vec2(x, y) * step, Vec2(x + 1, y + 1) * step);
        }
    }
    return shrunk;
}

}  // namespace

const Sprite& ProductPictureCache::Get(const GeneralProduct& product, int side, int atlasEdition) {
    // Stores the new edition and compares the old one in one step. Clearing ends every reference
    // that Get returned before.
    if (std::exchange(edition, atlasEdition) != atlasEdition) copies.clear();
    // A product without a picture leaves an empty sprite here, so it is not looked up again until
    // the next clearing.
    const auto [copy, isNew] = copies.try_emplace({product.spritePathName, side});
    if (isNew) {
        const Sprite original = product.ProductSprite();
        if (original) copy->second = Text::Get().SharedAtlas().Add(ShrunkToFit(original.texture->Pixels(), side));
    }
    return copy->second;
}

void ProductPicture::Draw(Painter& painter, Rect area) {
    const float side = std::min(area.Size().x, area.Size().y);
    const int pixels = static_cast<int>(std::lround(side * painter.PixelsPerUnit()));
    if (!product || pixels <= 0) return;
    const Sprite& sprite = ProductPictureCache::Instance().Get(*product, pixels, painter.AtlasEdition());
    if (!sprite) return;

    // Scales the longer side to the square and keeps the proportions: a 75 by 50 copy in a side of
    // 60 is drawn 60 by 40.
    const Vec2 size = sprite.PixelSize() * side / std::max(sprite.PixelSize().x, sprite.PixelSize().y);
    const Vec2 corner = painter.Snap(area.Centre() - size * 0.5f);
    painter.DrawSprite({corner, corner + size}, sprite, kWhite);
}

ProductPicture& AddProductPicture(UiParent parent, float side) {
    return AddElement<ProductPicture>(parent, "picture").Size(side);
}

}  // namespace tallowin
