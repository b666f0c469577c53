/*
 * Paints the scene from constant tables, back to front: the sky's gradient, the figures in the
 * sky, the hills and then the farm. The order of the calls is the order of drawing, so a later
 * piece covers an earlier one. The hour chooses the colours and the sky's figures, while the hills
 * and the farm are the same for both. Places are shares of the window but sizes are fixed, so a
 * wider window spreads the figures out without enlarging them.
 */
#include "game/hud/landscape.h"

#include <algorithm>
#include <array>
#include <span>

#include "game/hud/hud_parts.h"

namespace tallowin {
namespace {

struct LandscapeColors {
    Color sky;
    Color horizon;
    // From the farthest hills to the nearest.
    std::array<Color, 3> hills;
    // Falls on everything that stands on them.
    Color light;
};

constexpr LandscapeColors kMorning{Color::Hex(0x7CC4EE),
                                   Color::Hex(0xFFE9B8),
                                   {Color::Hex(0xB5D67E), Color::Hex(0x8CC063), Color::Hex(0x66A84F)},
                                   kWhite};
constexpr LandscapeColors kNight{Color::Hex(0x1F2554),
                                 Color::Hex(0xE08A5E),
                                 {Color::Hex(0x5A4A6E), Color::Hex(0x38455C), Color::Hex(0x24383F)},
                                 Color::Hex(0xB9B4D6)};

// Places are shares of the window, from its lower left corner.
struct Hill {
    float x;
    float top;
    // An index into LandscapeColors::hills, from 0 for the farthest to 2 for the nearest; at()
    // throws on a larger one.
    std::size_t distance;
};
struct Figure {
    const char* emoji;
    float x;
    float y;
    float size;
};

// Sorted from far to near, since they are drawn in this order. A new hill belongs among those of
// its own distance, or it would cover nearer ones.
constexpr Hill kHills[] = {{0.12f, 0.36f, 0}, {0.55f, 0.31f, 0}, {0.95f, 0.38f, 0}, {0.28f, 0.25f, 1},
                           {0.80f, 0.26f, 1}, {0.05f, 0.15f, 2}, {0.50f, 0.12f, 2}, {0.95f, 0.14f, 2}};
constexpr float kHillDisc = 320;
// Turns the disc of 320 into an ellipse 1088 wide and still 320 high.
const Vec3 kHillStretch{3.4f, 1, 1};

constexpr Figure kFarm[] = {{"🌳", 0.04f, 0.37f, 76}, {"🌲", 0.11f, 0.38f, 60},  {"🌲", 0.96f, 0.39f, 72},
                            {"🌳", 0.89f, 0.37f, 56}, {"🏡", 0.09f, 0.20f, 104}, {"🐎", 0.91f, 0.17f, 96},
                            {"🚜", 0.28f, 0.11f, 72}, {"🐑", 0.72f, 0.11f, 56},  {"🌻", 0.04f, 0.06f, 52},
                            {"🌻", 0.16f, 0.05f, 44}, {"🌾", 0.42f, 0.05f, 44},  {"🐓", 0.56f, 0.06f, 44},
                            {"🌻", 0.81f, 0.05f, 48}, {"🌾", 0.96f, 0.05f, 48}};
constexpr Figure kMorningSky[] = {{"🌞", 0.91f, 0.86f, 104},
                                  {"☁️", 0.08f, 0.84f, 92},
                                  {"☁️", 0.95f, 0.62f, 56},
                                  {"🕊️", 0.06f, 0.62f, 44}};
constexpr Figure kNightSky[] = {{"🌙", 0.50f, 0.82f, 112}, {"⭐", 0.08f, 0.88f, 30}, {"✨", 0.19f, 0.72f, 40},
                                {"⭐", 0.31f, 0.91f, 22},  {"⭐", 0.68f, 0.89f, 28}, {"✨", 0.82f, 0.76f, 44},
                                {"⭐", 0.93f, 0.91f, 22},  {"⭐", 0.06f, 0.62f, 18}, {"⭐", 0.94f, 0.62f, 20}};

constexpr int kSkyRows = 64;
// How far down the window the sky has taken on the horizon's colour.
constexpr float kHorizonDepth = 0.8f;

void AddSky(UiParent picture, const LandscapeColors& colors) {
    Bitmap gradient(IVec2(1, kSkyRows));
    for (int row = 0; row < kSkyRows; ++row) {
        // Row 32 of 64 is halfway down: 0.5 / 0.8 gives 0.625, and squared below about 0.39 of the
        // horizon's colour. The square keeps the upper sky close to its own colour for longer.
        // From row 52 on the quotient passes 1 and is held there, so the rest is plain horizon.
        const float depth = std::min(static_cast<float>(row) / kSkyRows / kHorizonDepth, 1.0f);
        // Rounded first, because the conversion to bytes would cut the fraction off.
        const glm::u8vec4 pixel(glm::round(Mix(colors.sky, colors.horizon, depth * depth).ToVec4() * 255.0f));
        gradient.At(0, row) = {pixel.r, pixel.g, pixel.b, pixel.a};
    }
    // The bitmap is a single pixel wide, so it has to give up its proportions to cover the window.
    AddImage(picture, "sky", {std::make_shared<Texture>(std::move(gradient))}).Fill().keepsAspect = false;
}

void AddFigures(UiParent picture, std::span<const Figure> figures, Color light) {
    for (const Figure& figure : figures) {
        AddEmoji(picture, figure.emoji, figure.size).Tint(light).Anchor({figure.x, figure.y}, {}, kCentre);
    }
}

}  // namespace

void AddLandscape(UiParent parent, LandscapeHour hour) {
    const LandscapeColors& colors = hour == LandscapeHour::Night ? kNight : kMorning;
    Widget& picture = AddWidget(parent, "landscape").CoverWindow();
    picture.catchesPointer = true;

    AddSky(picture, colors);
    if (hour == LandscapeHour::Night) {
        // White leaves the emoji their own colours; the night's tint is kept for the farm.
        AddFigures(picture, kNightSky, kWhite);
    } else {
        AddFigures(picture, kMorningSky, kWhite);
    }
    for (const Hill& hill : kHills) {
        Panel& disc = AddPanel(picture, "hill", colors.hills.at(hill.distance), Theme::kRound).Size(kHillDisc);
        // Hung by its top centre, so that hill.top is the height of the crest and the rest of the
        // disc reaches down from there.
        disc.Anchor({hill.x, hill.top}, {}, kTopCentre).Object().SetLocalScale(kHillStretch);
    }
    AddFigures(picture, kFarm, colors.light);
}

}  // namespace tallowin
