/*
 * Paints one small bubble picture and stretches it round a label of any size. BuildSpeechBubble
 * assembles the object, and LateTick calls FitText when the text differs from the one last fitted.
 * FitText measures the text, sizes the body and cuts the picture into a grid of quads whose
 * corners and tail keep their size while the stretches between them give way. The origin of the
 * object is the tip of the tail, so a bubble grows upwards and to both sides.
 */
#include "game/core/speech_bubble.h"

#include <algorithm>
#include <array>

#include "engine/render/world_quads.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/text/world_label.h"
#include "engine/ui/theme.h"
#include "game/core/helpers/info_3d_object.h"

namespace tallowin {
namespace {

// In metres.
constexpr float kLineHeight = 0.19f;
constexpr float kWidestText = 1.6f;
constexpr float kCornerSize = 0.15f;
constexpr float kTailHeight = 0.11f;
const Vec2 kPadding{0.12f, 0.075f};
// Keeps the label from wrapping a line that only just fitted when it was measured.
const Vec2 kSlack{0.04f, 0.02f};
constexpr float kLabelLift = 0.01f;

// The skin is a bubble in small, in pixels: a corner, a stretch, the tail, a stretch and a corner across, and the same
// with the tail last downwards.
constexpr float kCorner = 48;
constexpr float kStretch = 16;
constexpr float kTailWidth = 64;
// The tail at the same scale as the corners: 48 * 0.11 / 0.15 = 35.2 pixels.
constexpr float kTail = kCorner * kTailHeight / kCornerSize;
constexpr float kClearRim = 2;
constexpr float kBorder = 4.5f;
constexpr float kTailHalfBase = 24;
constexpr float kBodyWidth = 2 * (kCorner + kStretch) + kTailWidth;
constexpr float kBodyHeight = 2 * kCorner + kStretch;
// 192 by 147.2, cut to 147 whole pixels.
const IVec2 kSkinSize{kBodyWidth, kBodyHeight + kTail};

// How far a point of the skin lies inside the bubble's edge.
float Depth(Vec2 point) {
    const Vec2 half{kBodyWidth / 2, kBodyHeight / 2};
    // Measured from the centre of the nearest rounded corner; positive on an axis means past it,
    // towards the edge.
    const Vec2 beyond = glm::abs(point - half) - (half - kCorner);
    const float outside = glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f);
    // At the middle of the body outside is -8, so the depth is 48 - 2 + 8 = 54; at the middle of
    // the left side it is -2, which leaves the rim clear.
    const float inBody = kCorner - kClearRim - outside;

    const Vec2 fromTip{std::abs(point.x - half.x), static_cast<float>(kSkinSize.y) - kClearRim - point.y};
    // Distance to the slanted side of the tail: zero at the tip and along a side that is 24 pixels
    // out at 35.2 above the tip.
    const float inWedge = glm::dot(fromTip, glm::normalize(Vec2(-kTail, kTailHalfBase)));
    // The wedge goes on widening upwards and would break out of the body, so it counts only near
    // the bottom. The larger depth joins the two shapes.
    return point.y > kBodyHeight - kCorner / 2 ? std::max(inBody, inWedge) : inBody;
}

}  // namespace

std::shared_ptr<Texture> SpeechBubble::PaintSkin() {
    Bitmap bitmap(kSkinSize);
    for (int y = 0; y < kSkinSize.y; ++y) {
        for (int x = 0; x < kSkinSize.x; ++x) {
            // Half a pixel is added to sample at the pixel's centre.
            const float depth = Depth(Vec2(x, y) + 0.5f);
            // Ink up to a depth of 4.5, cream from 5.5, and a blend between them that smooths the
            // border's inner edge.
            const Color color = Mix(Theme::kSoftInk, Theme::kCream, std::clamp(depth - kBorder, 0.0f, 1.0f));
            // Colour and alpha are both scaled by the coverage, so the pixels are premultiplied
            // and the outer edge fades over one pixel.
            const glm::u8vec4 pixel(color.ToVec4() * std::clamp(depth, 0.0f, 1.0f) * 255.0f);
            bitmap.At(x, y) = {pixel.r, pixel.g, pixel.b, pixel.a};
        }
    }
    return std::make_shared<Texture>(std::move(bitmap), Texture::Mipmaps::Yes);
}

void SpeechBubble::LateTick() {
    // Measuring and rebuilding the quads is left to frames where the text has changed; a change of
    // style alone does not trigger it.
    if (label->GetText() != fittedText) FitText();
}

void SpeechBubble::FitText() {
    fittedText = label->GetText();

    TextStyle style = label->GetStyle();
    // Text is measured in pixels at the style's size; this factor turns them into metres at the
    // fixed line height.
    const float metresPerPixel = kLineHeight / (style.size * kLineHeightPerSize);
    style.maxWidth = kWidestText / metresPerPixel;
    const Vec2 textSize = Text::Get().Measure(fittedText, style).size * metresPerPixel;
    const float halfTail = kCornerSize * kTailWidth / kCorner / 2;
    // The floor leaves room for two corners and the tail, 0.5 by 0.3 metres, so the grid edges
    // below never cross on a short text.
    const Vec2 size = glm::max(textSize + 2.0f * kPadding, 2.0f * Vec2(kCornerSize + halfTail, kCornerSize));
    label->SetSize(textSize + kSlack);
    // Centred on the body above the tail, and lifted a little off the backdrop's plane.
    label->Object().SetLocalPosition({0, kTailHeight + size.y / 2, kLabelLift});

    const float side = size.x / 2;
    const float top = kTailHeight + size.y;
    if (auto* info = Object().Find<Info3dObject>()) info->height = top;
    // For a width of 1 these are -0.5, -0.35, -0.1, 0.1, 0.35 and 0.5, paired with skin columns 0,
    // 48, 64, 128, 144 and 192.
    const std::array xs{-side, kCornerSize - side, -halfTail, halfTail, side - kCornerSize, side};
    const std::array us{0.0f,      kCorner, kCorner + kStretch, kBodyWidth - kCorner - kStretch, kBodyWidth - kCorner,
                        kBodyWidth};
    // Runs from the top down, as the skin's rows do. The last row holds the lower corners and the
    // tail together.
    const std::array ys{top, top - kCornerSize, kTailHeight + kCornerSize, 0.0f};
    const std::array vs{0.0f, kCorner, kCorner + kStretch, static_cast<float>(kSkinSize.y)};

    // Cream is too pale a ground for white letters.
    const Color tint = fittedText.find("<color=white>") == std::string::npos ? kWhite : Theme::kGreen;

    std::vector<WorldQuad> quads;
    for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
        for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
            // Since ys descends, the next entry is the lower edge.
            const Rect rect{{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}};
            const Rect uv{Vec2(us[column], vs[row]) / Vec2(kSkinSize),
                          Vec2(us[column + 1], vs[row + 1]) / Vec2(kSkinSize)};
            quads.push_back({rect, {skin, uv}, tint});
        }
    }
    backdrop->SetQuads(std::move(quads));
}

Info3dObject& BuildSpeechBubble(Vec3 position, std::shared_ptr<Texture> skin) {
    // FitText divides this size out again, so it does not set the size of the bubble in metres.
    constexpr float kMeasuringSize = 64;

    SceneObject& object = Scene::Get().Add("speech_bubble");
    object.SetPosition(position);
    SceneObject& body = object.AddChild("body");

    auto& label = body.AddChild("label").Add<WorldLabel>();
    label.lineHeight = kLineHeight;
    label.SetStyle({.size = kMeasuringSize, .align = TextAlign::Centre, .color = Theme::kInk});

    auto& bubble = object.Add<SpeechBubble>();
    bubble.skin = std::move(skin);
    bubble.label = label;
    bubble.backdrop = body.Add<WorldQuads>();

    auto& info = object.Add<Info3dObject>();
    info.label = label;
    info.body = body;
    return info;
}

}  // namespace tallowin
