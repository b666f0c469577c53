#include "engine/ui/panel.h"

#include "engine/ui/painter.h"
#include "engine/ui/theme.h"

namespace tallowin {
namespace {

constexpr float kShadowDropPerBlur = 0.3f;
// Towards a warm dark rather than black, which would muddy cream and gold.
constexpr Color kLipShade = Color::Hex(0x3A1E05);
constexpr float kLipShare = 0.33f;

}  // namespace

void Panel::Draw(Painter& painter, Rect area) {
    painter.DrawShadow(Shifted(area, {0, -shadow * kShadowDropPerBlur}), radius, shadow, Theme::kShadow);
    Rect face = area;
    if (lip > 0) {
        face.min.y += lip;
        // Only as high as shows below the face's corners.
        const float top = std::min(area.min.y + 2 * radius + lip, area.max.y - lip);
        painter.DrawRounded({area.min, {area.max.x, top}}, radius, Mix(color, kLipShade.WithAlpha(color.a), kLipShare));
    }
    painter.DrawRounded(face, radius, Mix(color, kWhite.WithAlpha(color.a), sheen), color);
    painter.DrawBorder(face, radius, borderWidth, borderColor);
}

}  // namespace tallowin
