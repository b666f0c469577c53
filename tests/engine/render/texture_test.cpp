/*
 * Checks how a bitmap is halved into the next smaller level and how a texture puts off its fills.
 * Grey builds a bitmap from plain numbers and ValuesOf turns a result back into them, so a halving
 * case is just two lists. The fill test carries one texture through all its steps, so their order
 * matters.
 */
#include "engine/render/texture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace tallowin {
namespace {

// A grey picture, row by row from the top, its texels given by their one value.
Bitmap Grey(IVec2 size, const std::vector<int>& values) {
    // The size must have room for all the values, since the loop writes one texel per value
    // without a check.
    Bitmap bitmap(size);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto value = static_cast<std::uint8_t>(values[i]);
        bitmap.pixels[i] = {value, value, value, value};
    }
    return bitmap;
}

std::vector<int> ValuesOf(const Bitmap& bitmap) {
    std::vector<int> values;
    for (const Rgba& texel : bitmap.pixels) {
        EXPECT_TRUE(texel.g == texel.r && texel.b == texel.r && texel.a == texel.r);
        values.push_back(texel.r);
    }
    return values;
}

// Sides halve rounding down, but not below one. Five texels become two that cover 2.5 each: the
// first is centred at 1.25, giving 0 * 0.25 + 40 * 0.75 = 30, the second 120 * 0.75 + 160 * 0.25 =
// 130.
TEST(MinifiedTest, HalvesEachSideAndBlendsWhatEachTexelCovers) {
    const struct {
        const char* what;
        IVec2 size;
        std::vector<int> values;
        IVec2 smallerSize;
        std::vector<int> smaller;
    } cases[] = {
        {"a square of four, rounded to the nearest", {2, 2}, {0, 1, 1, 1}, {1, 1}, {1}},
        {"each square of four on its own", {4, 2}, {0, 10, 100, 200, 20, 30, 100, 0}, {2, 1}, {15, 100}},
        {"an odd side, from the middle of its texels", {3, 1}, {0, 90, 255}, {1, 1}, {90}},
        {"an odd side of five, from between texels", {5, 1}, {0, 40, 80, 120, 160}, {2, 1}, {30, 130}},
        {"a side of one, that stays one", {1, 4}, {0, 10, 20, 30}, {1, 2}, {5, 25}},
        {"a single texel, the last level", {1, 1}, {77}, {1, 1}, {77}},
    };
    for (const auto& each : cases) {
        const Bitmap smaller = Minified(Grey(each.size, each.values));
        EXPECT_EQ(smaller.size, each.smallerSize) << each.what;
        EXPECT_EQ(ValuesOf(smaller), each.smaller) << each.what;
    }
}

TEST(MinifiedTest, KeepsTheChannelsApart) {
    Bitmap bitmap({2, 1});
    bitmap.pixels = {{255, 0, 10, 255}, {0, 255, 30, 0}};
    // 127.5 rounds up to 128. Alpha does not weight the colours, or red would stay 255.
    EXPECT_EQ(Minified(bitmap).pixels, (std::vector<Rgba>{{128, 128, 20, 128}}));
}

// A fill waits for the pixels to be looked at. Fills of other channels add up, an edit in between keeps its texel,
// and a later fill covers it again.
TEST(TextureTest, FillsAreWrittenInTurnWhenThePixelsAreNextLookedAt) {
    Texture texture(Grey({17, 2}, std::vector<int>(34, 5)));
    // Drops the changes that come from creating the texture, so the next region is due to the
    // fills alone.
    texture.TakeChanges();
    texture.Fill({10, 20, 30, 40}, {255, 0, 0, 0});
    texture.Fill({50, 60, 70, 80}, {0, 255, 0, 255});
    const Texture::Region changed = texture.TakeChanges();
    EXPECT_EQ(changed.min, IVec2(0, 0));
    EXPECT_EQ(changed.max, IVec2(17, 2));

    // The region's max is exclusive, so this opens a single texel.
    texture.Edit({{16, 1}, {17, 2}}).At(16, 1).b = 99;
    EXPECT_EQ(texture.Pixels().At(16, 1), (Rgba{10, 60, 99, 80}));
    texture.Fill({1, 2, 3, 4}, {0, 0, 255, 0});
    for (const Rgba& texel : texture.Pixels().pixels) EXPECT_EQ(texel, (Rgba{10, 60, 3, 80}));
}

}  // namespace
}  // namespace tallowin
