// Pictures. A Texture keeps its pixels in memory and reaches the graphics card only when it is first drawn, so the
// game runs the same with and without a renderer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/math.h"

namespace tallowin {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

// sRGB pixels with premultiplied alpha, top row first.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(IVec2 size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

    Rgba& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Rgba& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    IVec2 size;
    std::vector<Rgba> pixels;
};

// The next level of a mipmap: half the size, rounded down and at least 1, each texel the bilinear blend of the picture
// at its centre, which is the mean of a square of four where the side is even.
Bitmap Minified(const Bitmap& bitmap);

class Texture {
public:
    enum class Mipmaps { No, Yes };
    // What the graphics card keeps, for pictures that shaders read in fewer channels than they have; memory keeps all
    // four either way. RedGreen is sampled with no blue and full alpha. Coverage keeps only the alpha and is sampled
    // as white of that alpha, which is all a premultiplied white picture holds.
    enum class Channels { Rgba, RedGreen, Coverage };

    // The pixels changed since the renderer last looked; `max` is exclusive.
    struct Region {
        IVec2 min;
        IVec2 max;

        bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    };

    explicit Texture(Bitmap bitmap, Mipmaps mipmaps = Mipmaps::No, Channels channels = Channels::Rgba)
        : bitmap(std::move(bitmap)), mipmaps(mipmaps), channels(channels) {}

    IVec2 Size() const { return bitmap.size; }
    const Bitmap& Pixels() const;
    bool HasMipmaps() const { return mipmaps == Mipmaps::Yes; }
    Channels KeptChannels() const { return channels; }

    // Copies a patch in, with its top left corner at `corner`. It must fit.
    void Write(IVec2 corner, const Bitmap& patch);
    // The pixels themselves, for a caller that changes none outside `region`.
    Bitmap& Edit(Region region);
    // Sets every texel's channels where `channels` is not zero to those of `value`. The pixels are written only when
    // they are next read or edited, so a picture that is filled again and again while nothing draws it costs nothing.
    void Fill(Rgba value, Rgba channels);
    Region TakeChanges();

private:
    struct PendingFill {
        std::uint32_t value = 0;
        std::uint32_t mask = 0;
    };

    void ApplyFill() const;

    // Both change only as a fill is carried out.
    mutable Bitmap bitmap;
    mutable PendingFill fill;
    Mipmaps mipmaps;
    Channels channels;
    Region changed;
};

// A part of a texture. Texture coordinates run from (0, 0) at the top left to (1, 1).
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect uv{{0, 0}, {1, 1}};

    Vec2 PixelSize() const { return texture ? uv.Size() * Vec2(texture->Size()) : Vec2{}; }
    explicit operator bool() const { return texture != nullptr; }
};

}  // namespace tallowin
