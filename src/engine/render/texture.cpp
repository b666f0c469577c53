/*
 * Makes smaller copies of pictures and keeps track of what has changed in a texture. A fill is
 * only noted down, and is carried out by the first read or edit after it. Every write goes through
 * Edit, which settles that fill and widens the changed region; TakeChanges hands the region over
 * and starts a new one.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

namespace tallowin {
namespace {

// Where a texel of the smaller side samples the larger one: between `first` and the next, `share` of the way.
struct Tap {
    int first;
    int next;
    float share;
};

// Centres are matched to centres: from 5 to 2 the step is 2.5, so texel 0 samples at 0.75 (texels
// 0 and 1, share 0.75) and texel 1 at 3.25 (3 and 4, share 0.25). At the far edge `next` stays on
// the last texel, so a side of 1 blends with itself.
std::vector<Tap> TapsAcross(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    const float step = static_cast<float>(from) / static_cast<float>(to);
    for (int i = 0; i < to; ++i) {
        const float at = std::max(0.0f, (static_cast<float>(i) + 0.5f) * step - 0.5f);
        const int first = std::min(static_cast<int>(at), from - 1);
        taps[static_cast<std::size_t>(i)] = {first, std::min(first + 1, from - 1), at - static_cast<float>(first)};
    }
    return taps;
}

// Where both sides are even, each texel is the mean of its square of four, which whole numbers give exactly and fast.
Bitmap Halved(const Bitmap& bitmap) {
    Bitmap smaller(bitmap.size / 2);
    for (int y = 0; y < smaller.size.y; ++y) {
        const Rgba* top = &bitmap.At(0, 2 * y);
        const Rgba* bottom = &bitmap.At(0, 2 * y + 1);
        Rgba* out = &smaller.At(0, y);
        for (int x = 0; x < smaller.size.x; ++x, top += 2, bottom += 2) {
            // The sum is taken in int, so it can't overflow a byte, and the 2 rounds to the
            // nearest: 1, 1, 0 and 0 give 1.
            const auto mean = [&](std::uint8_t Rgba::*channel) {
                return static_cast<std::uint8_t>(
                    (top[0].*channel + top[1].*channel + bottom[0].*channel + bottom[1].*channel + 2) / 4);
            };
            out[x] = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
        }
    }
    return smaller;
}

}  // namespace

Bitmap Minified(const Bitmap& bitmap) {
    if (bitmap.size.x % 2 == 0 && bitmap.size.y % 2 == 0) return Halved(bitmap);
    // A side of 1 stays at 1 while the other goes on shrinking: 7 by 1 becomes 3 by 1.
    Bitmap smaller(glm::max(bitmap.size / 2, 1));
    const std::vector<Tap> columns = TapsAcross(bitmap.size.x, smaller.size.x);
    const std::vector<Tap> rows = TapsAcross(bitmap.size.y, smaller.size.y);
    const auto read = [&](int x, int y) {
        const Rgba& texel = bitmap.At(x, y);
        return Vec4(texel.r, texel.g, texel.b, texel.a);
    };
    for (int y = 0; y < smaller.size.y; ++y) {
        const Tap& row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < smaller.size.x; ++x) {
            const Tap& column = columns[static_cast<std::size_t>(x)];
            const Vec4 top = glm::mix(read(column.first, row.first), read(column.next, row.first), column.share);
            const Vec4 bottom = glm::mix(read(column.first, row.next), read(column.next, row.next), column.share);
            // The casts below cut off the fraction, so the half makes them round; 255.5 still ends
            // as 255.
            const Vec4 blend = glm::mix(top, bottom, row.share) + 0.5f;
            smaller.At(x, y) = {static_cast<std::uint8_t>(blend.r), static_cast<std::uint8_t>(blend.g),
                                static_cast<std::uint8_t>(blend.b), static_cast<std::uint8_t>(blend.a)};
        }
    }
    return smaller;
}

const Bitmap& Texture::Pixels() const {
    ApplyFill();
    return bitmap;
}

// Fills that are waiting merge into one: red 10 and then green 20 leaves both pending, and a later
// value for the same channel wins. The mask works bit by bit, so 255 takes a channel whole.
// `value` never has bits outside `mask`, which lets ApplyFill put it in with a plain or.
void Texture::Fill(Rgba value, Rgba channels) {
    const auto mask = std::bit_cast<std::uint32_t>(channels);
    fill.value = (fill.value & ~mask) | (std::bit_cast<std::uint32_t>(value) & mask);
    fill.mask |= mask;
    changed = {{}, Size()};
}

// By whole words, and by blocks of them that the compiler can work on side by side.
void Texture::ApplyFill() const {
    if (fill.mask == 0) return;
    // Takes the fill and clears it in one step, so it is carried out once.
    const auto [value, mask] = std::exchange(fill, {});
    const std::span<Rgba> texels = bitmap.pixels;
    constexpr std::size_t kBlock = 16;
    std::size_t first = 0;
    for (; first + kBlock <= texels.size(); first += kBlock) {
        std::array<std::uint32_t, kBlock> words{};
        std::memcpy(words.data(), &texels[first], sizeof words);
        for (std::uint32_t& word : words) word = (word & ~mask) | value;
        // Rgba is trivially copyable; only its default member values make it look otherwise.
        std::memcpy(static_cast<void*>(&texels[first]), words.data(), sizeof words);
    }
    // What is left after the whole blocks: of 100 texels, the last 4.
    for (Rgba& texel : texels.subspan(first)) {
        texel = std::bit_cast<Rgba>((std::bit_cast<std::uint32_t>(texel) & ~mask) | value);
    }
}

void Texture::Write(IVec2 corner, const Bitmap& patch) {
    const Region written{corner, corner + patch.size};
    // An empty patch has no first texel to point at, so it must leave before the copying.
    if (written.IsEmpty()) return;
    assert(corner.x >= 0 && corner.y >= 0 && written.max.x <= Size().x && written.max.y <= Size().y);
    Bitmap& pixels = Edit(written);
    for (int y = 0; y < patch.size.y; ++y)
        std::copy_n(&patch.At(0, y), patch.size.x, &pixels.At(corner.x, corner.y + y));
}

Bitmap& Texture::Edit(Region region) {
    // The fill is older than the edit to come. Left pending, it would later paint over the new
    // pixels.
    ApplyFill();
    if (region.IsEmpty()) return bitmap;
    // One box round both: (0, 0) to (2, 2) and (8, 8) to (10, 10) make (0, 0) to (10, 10). An
    // empty region is replaced, not joined, or its corner at zero would stretch the box to the
    // origin.
    changed = changed.IsEmpty() ? region : Region{glm::min(changed.min, region.min), glm::max(changed.max, region.max)};
    return bitmap;
}

Texture::Region Texture::TakeChanges() {
    return std::exchange(changed, {});
}

}  // namespace tallowin
