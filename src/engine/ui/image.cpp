/*
 * Picks the painter call by the image's source, and shows a partial fill by setting cuts around
 * that same call. Setting a source invalidates the widget, since its natural size depends on it,
 * while colour and fill are plain fields read at each Draw.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/ui/painter.h"
#include "engine/ui/theme.h"

namespace tallowin {

void Image::SetSprite(Sprite value) {
    source = Source::Sprite;
    sprite = std::move(value);
    GetWidget().Invalidate();
}

void Image::SetIcon(Icon value) {
    source = Source::Icon;
    sprite = {};
    icon = value;
    GetWidget().Invalidate();
}

Vec2 Image::NaturalSize() const {
    return source == Source::Icon ? Vec2(Theme::kIconSize) : sprite.PixelSize();
}

float Image::NaturalWidth() {
    return NaturalSize().x;
}

float Image::HeightFor(float width) {
    const Vec2 natural = NaturalSize();
    return natural.x > 0 ? width * natural.y / natural.x : 0;
}

void Image::Draw(Painter& painter, Rect area) {
    // Written as a negation, so that a NaN share draws nothing either.
    if (!(fillAmount > 0)) return;
    if (sprite && keepsAspect) {
        const Vec2 fit = area.Size() / sprite.PixelSize();
        // A sprite of 200 by 100 in a square of 100 is scaled by min(0.5, 1) and drawn 100 by 50.
        area = RectAround(area.Centre(), sprite.PixelSize() * std::min(fit.x, fit.y));
    }

    if (fillAmount >= 1) {
        DrawWhole(painter, area);
    } else if (fillMethod == FillMethod::Radial) {
        DrawDial(painter, area);
    } else {
        const float end = glm::mix(area.min.x, area.max.x, fillAmount);
        // A bar keeps its round end, once it is long enough to have one.
        const float shortest = area.min.x + std::min(2 * radius, area.Size().y);
        // With a width of 100, a height of 20 and a radius of 10, a fill of 0.5 is a whole patch
        // 50 wide; at 0.1 the patch stays 20 wide and is cut at 10.
        if (source == Source::Patch) area.max.x = std::min(std::max(end, shortest), area.max.x);
        if (end < area.max.x) painter.SetCuts({{{end, 0}, {-1, 0}}});
        DrawWhole(painter, area);
    }
    // Cuts stay in the painter until replaced, and would trim whatever is drawn next.
    painter.SetCuts({});
}

void Image::DrawWhole(Painter& painter, Rect area) const {
    if (source == Source::Sprite) {
        painter.DrawSprite(area, sprite, color);
    } else if (source == Source::Icon) {
        painter.DrawIcon(area, icon, color);
    } else if (ringWidth > 0) {
        painter.DrawBorder(area, radius, ringWidth, color);
    } else {
        painter.DrawRounded(area, radius, color);
    }
}

// Two cuts can keep no more than half a turn, so the halves are drawn apart.
void Image::DrawDial(Painter& painter, Rect area) const {
    const float angle = fillAmount * 2 * kPi;
    // At a fill of 0.25 the normal is (0, 1), which keeps what lies above the centre; with the
    // right half, that is the first quarter.
    const Painter::Cut beforeHand{area.Centre(), {-std::cos(angle), std::sin(angle)}};
    const Painter::Cut rightHalf{area.Centre(), {1, 0}};
    const Painter::Cut leftHalf{area.Centre(), {-1, 0}};
    if (fillAmount > 0.5f) {
        painter.SetCuts({rightHalf});
        DrawWhole(painter, area);
    }
    painter.SetCuts({fillAmount > 0.5f ? leftHalf : rightHalf, beforeHand});
    DrawWhole(painter, area);
}

}  // namespace tallowin
