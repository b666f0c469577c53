/*
 * Measures and shapes text in window pixels and hands the layout its sizes in units. The layout
 * asks for NaturalWidth and HeightFor, which use PixelStyle; drawing uses FittingStyle, which also
 * allows shrinking, and Squeeze scales down whatever still overflows. Draw keeps the shaped text
 * until the text, box, scale or atlas edition changes.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace tallowin {
namespace {

// Unless the style names a smallest size.
constexpr float kSmallestShare = 0.5f;
// A length that went to units and back must not come out a pixel short.
constexpr float kRoundingSlack = 0.05f;

// The last resort for a text that overflows even at its smallest size.
float Squeeze(const TextMetrics& metrics, Vec2 box) {
    // The lower bound of one pixel keeps an empty measure from dividing by zero.
    const Vec2 fit = (box * Canvas::PixelsPerUnit() + kRoundingSlack) / glm::max(metrics.size, 1.0f);
    // The 1 keeps a text with room to spare from being enlarged.
    return std::min({fit.x, fit.y, 1.0f});
}

}  // namespace

template <class Field>
Label& Label::Restyle(Field TextStyle::*field, Field value) {
    TextStyle changed = GetStyle();
    changed.*field = value;
    SetStyle(changed);
    return *this;
}

Label& Label::FontSize(float units) {
    return Restyle(&TextStyle::size, units);
}

Label& Label::Tint(Color color) {
    SetColor(color);
    return *this;
}

Label& Label::AlignText(TextAlign align) {
    return Restyle(&TextStyle::align, align);
}

Label& Label::OneLine() {
    return Restyle(&TextStyle::wrap, false);
}

Label& Label::Outlined() {
    return Restyle(&TextStyle::edge, TextEdge::Outline);
}

float Label::ShownFontSize() {
    const Vec2 box = GetWidget().LaidOutSize();
    const TextMetrics metrics = Text::Get().Measure(GetText(), FittingStyle(box));
    return metrics.fontSize * Squeeze(metrics, box) / Canvas::PixelsPerUnit();
}

float Label::NaturalWidth() {
    if (GetText().empty()) return 0;
    // An empty box sets no limits, so this is the unwrapped width. Rounding up to whole pixels,
    // 100.3 to 101, keeps the layout from giving less than the text needs.
    return std::ceil(Text::Get().Measure(GetText(), PixelStyle({})).size.x) / Canvas::PixelsPerUnit();
}

float Label::HeightFor(float width) {
    if (GetText().empty()) return 0;
    const TextStyle style = PixelStyle({GetStyle().wrap ? width : 0, 0});
    return std::ceil(Text::Get().Measure(GetText(), style).size.y) / Canvas::PixelsPerUnit();
}

void Label::Draw(Painter& painter, Rect area) {
    const Color color = GetColor();
    if (GetText().empty() || color.a <= 0 || IsEmpty(area)) return;
    const float pixelsPerUnit = painter.PixelsPerUnit();
    // The colour is not compared, since it is applied to each quad below.
    if (!shaped || shapedBox != area.Size() || shapedPixelsPerUnit != pixelsPerUnit ||
        shapedEdition != painter.AtlasEdition()) {
        shaped = Text::Get().Shape(GetText(), FittingStyle(area.Size()));
        shapedBox = area.Size();
        shapedPixelsPerUnit = pixelsPerUnit;
        shapedEdition = painter.AtlasEdition();
    }

    const float scale = Squeeze(*shaped, area.Size()) / pixelsPerUnit;
    // The anchor shares out the free room: a text 200 units wide in an area of 240 with an anchor
    // of 0.5 starts 20 units in.
    const Vec2 corner = painter.Snap(area.min + (area.Size() - shaped->size * scale) * shaped->anchor);
    for (const TextQuad& quad : shaped->quads) {
        painter.DrawSprite({corner + quad.rect.min * scale, corner + quad.rect.max * scale}, quad.sprite,
                           quad.Tint(color));
    }
}

void Label::OnTextChanged() {
    // The box may be the same for the new text, so Draw's comparisons alone would not notice the
    // change.
    shaped.reset();
    GetWidget().Invalidate();
}

TextStyle Label::PixelStyle(Vec2 box) const {
    const float scale = Canvas::PixelsPerUnit();
    TextStyle style = GetStyle();
    style.size *= scale;
    style.minSize = 0;
    // 0 has to stay 0, meaning no limit; with the slack added it would become a limit of a
    // fraction of a pixel.
    style.maxWidth = box.x > 0 ? box.x * scale + kRoundingSlack : 0;
    style.maxHeight = box.y > 0 ? box.y * scale + kRoundingSlack : 0;
    const TextMargins margins = style.margins;
    style.margins = {margins.left * scale, margins.right * scale, margins.top * scale, margins.bottom * scale};
    return style;
}

TextStyle Label::FittingStyle(Vec2 box) const {
    TextStyle style = PixelStyle(box);
    // Read from the unscaled style, because the copy's size is already in pixels. A size of 24
    // with no smallest one gives 12 units, or 18 pixels at a scale of 1.5.
    const float smallest = GetStyle().minSize > 0 ? GetStyle().minSize : GetStyle().size * kSmallestShare;
    style.minSize = smallest * Canvas::PixelsPerUnit();
    return style;
}

}  // namespace tallowin
