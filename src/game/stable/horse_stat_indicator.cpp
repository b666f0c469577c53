/*
 * Builds and draws the need badges over a horse. PaintSkin makes the picture that badges share,
 * and BuildStatIndicator hangs a badge with its emoji in a slot of the container. It sets no
 * quads, so the badge and its bar appear with the first SetFill, which replaces all the quads on
 * each call.
 */
#include "game/stable/horse_stat_indicator.h"

#include <algorithm>

#include "engine/render/world_quads.h"
#include "engine/text/world_label.h"
#include "engine/ui/placement.h"
#include "engine/ui/theme.h"

namespace tallowin {
namespace {

// In metres.
constexpr float kNeedBadgeSize = 0.46f;
// Leaves a gap of 0.04 between neighbouring badges, which are 0.46 wide.
constexpr float kNeedBadgeSpacing = 0.5f;
constexpr float kNeedEmojiSize = 0.3f;
const Vec3 kNeedEmojiPosition{0, 0.05f, 0.01f};
const Rect kNeedBar{{-0.15f, -0.17f}, {0.15f, -0.11f}};

// In pixels.
constexpr int kNeedSkinSize = 128;
constexpr float kNeedSkinCorner = 34;
constexpr float kNeedSkinRim = 2;
constexpr float kNeedSkinBorder = 6;
// A patch of the skin's plain middle, which the bar is tinted from.
const Rect kNeedSkinMiddle{Vec2(0.45f), Vec2(0.55f)};

}  // namespace

std::shared_ptr<Texture> HorseStatIndicator::PaintSkin() {
    constexpr float kHalf = kNeedSkinSize / 2.0f;
    Bitmap bitmap{IVec2(kNeedSkinSize)};
    for (int y = 0; y < kNeedSkinSize; ++y) {
        for (int x = 0; x < kNeedSkinSize; ++x) {
            // How far the pixel's centre lies beyond the start of the rounded corner on each axis,
            // the same for all four corners by symmetry. With a half size of 64 and a corner of
            // 34, it is above zero only more than 30 pixels from the middle.
            const Vec2 intoCorner = glm::abs(Vec2(x, y) + 0.5f - kHalf) - (kHalf - kNeedSkinCorner);
            // Distance inward from the rounded edge, negative outside it. Halfway down the left
            // side, pixel 0 gives 32 - 33.5 = -1.5 and is clear, pixel 2 gives 0.5 and is half
            // covered, and from a depth of 7 the border has turned fully cream.
            const float depth = kNeedSkinCorner - kNeedSkinRim - glm::length(glm::max(intoCorner, 0.0f));
            const Color color = Mix(Theme::kRed, Theme::kCream, std::clamp(depth - kNeedSkinBorder, 0.0f, 1.0f));
            // Colour and alpha are scaled alike, so the texture holds premultiplied alpha.
            const glm::u8vec4 pixel(color.ToVec4() * std::clamp(depth, 0.0f, 1.0f) * 255.0f);
            bitmap.At(x, y) = {pixel.r, pixel.g, pixel.b, pixel.a};
        }
    }
    return std::make_shared<Texture>(std::move(bitmap), Texture::Mipmaps::Yes);
}

void HorseStatIndicator::SetFill(float ratio) {
    fill = ratio;
    Rect filled = kNeedBar;
    // The left end stays put: a ratio of 0.25 ends the red at -0.075. The ratio is not clamped, so
    // it must lie from 0 to 1 to stay on the bar.
    filled.max.x = std::lerp(kNeedBar.min.x, kNeedBar.max.x, ratio);
    const Sprite plain{skin, kNeedSkinMiddle};
    fillImage->SetQuads({
        {RectAround({}, Vec2(kNeedBadgeSize)), {skin}, kWhite},
        {kNeedBar, plain, Theme::kTan},
        {filled, plain, Theme::kRed},
    });
}

HorseStatIndicator& BuildStatIndicator(SceneObject& container, std::string emoji, int slot,
                                       std::shared_ptr<Texture> skin) {
    SceneObject& badge = container.AddChild("indicator");
    badge.SetLocalPosition(WorldQuads::ToObjectSpace({static_cast<float>(slot) * kNeedBadgeSpacing, 0}));
    auto& indicator = badge.Add<HorseStatIndicator>();
    indicator.skin = std::move(skin);
    indicator.fillImage = badge.Add<WorldQuads>();

    auto& picture = badge.AddChild("picture").Add<WorldLabel>();
    picture.Object().SetLocalPosition(kNeedEmojiPosition);
    picture.size = Vec2(kNeedEmojiSize);
    picture.SetColor(kWhite);
    picture.SetText(std::move(emoji));
    return indicator;
}

}  // namespace tallowin
