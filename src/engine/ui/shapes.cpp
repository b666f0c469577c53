/*
 * Draws white shapes pixel by pixel and keeps them in the text's shared atlas. Round turns a
 * pixel's place into its depth inside a rounded corner and passes it through Square, which caches
 * by key; icons use Square directly. The references returned point into that cache, so they dangle
 * once FollowAtlas clears it.
 */
#include "engine/ui/shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/text/text.h"

namespace tallowin {
namespace {

// How much of a pixel an edge covers when the pixel's centre lies `depth` pixels inside it.
float Covered(float depth) {
    return std::clamp(depth + 0.5f, 0.0f, 1.0f);
}

}  // namespace

template <class Coverage>
const Sprite& Shapes::Square(Key key, int side, Coverage coverage) {
    // A new key gets an empty sprite here and goes on to be drawn. The coverage is not part of the
    // key, so different pictures need different keys.
    Sprite& sprite = made[key];
    if (sprite) return sprite;
    Bitmap bitmap({side, side});
    const float middle = static_cast<float>(side - 1) / 2;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 place{static_cast<float>(x) - middle, middle - static_cast<float>(y)};
            const auto white = static_cast<std::uint8_t>(std::lround(coverage(place) * 255));
            bitmap.At(x, y) = {white, white, white, white};
        }
    }
    return sprite = Text::Get().SharedAtlas().Add(bitmap);
}

template <class Coverage>
const Sprite& Shapes::Round(Key key, int radius, Coverage coverage) {
    const int side = kRim + radius + kBand;
    // The corner's centre lies where the band starts; past it the distance counts along one axis
    // only, which makes the edge straight. Radius 10 gives side 13 and bandStart 4.5, so the
    // outermost pixel, at -6, has depth -0.5 and stays clear.
    const float bandStart = static_cast<float>(side) / 2 - kBand;
    return Square(key, side, [&](Vec2 place) {
        const Vec2 fromCentre = glm::max(bandStart - Vec2(place.x, -place.y), 0.0f);
        return coverage(static_cast<float>(radius) - glm::length(fromCentre));
    });
}

const Sprite& Shapes::Disc(int radius) {
    return Round({Kind::Disc, radius, 0}, radius, Covered);
}

const Sprite& Shapes::Ring(int radius, int thickness) {
    // A disc less a smaller one: with thickness 3, depth 1 gives 1 - 0 and depth 5 gives 1 - 1.
    return Round({Kind::Ring, radius, thickness}, radius,
                 [=](float depth) { return Covered(depth) - Covered(depth - static_cast<float>(thickness)); });
}

const Sprite& Shapes::Glow(int radius, int blur) {
    return Round({Kind::Glow, radius, blur}, radius,
                 [=](float depth) { return glm::smoothstep(0.0f, static_cast<float>(blur), depth); });
}

const Sprite& Shapes::Picture(Icon icon, int side) {
    const float half = static_cast<float>(side) / 2;
    // The icon is measured in a square from -1 to 1, so its distance is scaled back to pixels, and
    // negated to become a depth.
    return Square({Kind::Icon, static_cast<int>(icon), side}, side,
                  [=](Vec2 place) { return Covered(-DistanceToIcon(icon, place / half) * half); });
}

void Shapes::FollowAtlas() {
    const int pages = std::max(Text::Get().SharedAtlas().PagesBegun(), 1);
    // The count is stored even when the move is skipped, so a page begun right after a move does
    // not cause a late one.
    const bool turned = std::exchange(pagesSeen, pages) != pages;
    // A screen that fills a page by itself would otherwise move on every frame.
    justMoved = turned && !justMoved;
    if (!justMoved) return;
    made.clear();
    Text::Get().ForgetScreenGlyphs();
    ++edition;
}

}  // namespace tallowin
