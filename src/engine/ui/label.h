// Rich text on the screen, set at the window's own pixel size. The lengths of its style are units. It wraps to the
// width it is given and shrinks to the height; it never spills out of its widget.
#pragma once

#include <memory>

#include "engine/text/shaped_text.h"
#include "engine/text/text_label.h"
#include "engine/ui/element.h"

namespace tallowin {

class Label final : public Element<Label, TextLabel>, public Graphic {
public:
    Label() = default;
    explicit Label(const TextStyle& style) : Element(style) {}

    // Shorthands for the style, which chain like the layout words.
    Label& FontSize(float units);
    Label& Tint(Color color);
    Label& AlignText(TextAlign align);
    // Shrinks instead of wrapping.
    Label& OneLine();
    // A dark edge, for a text that stands over the world.
    Label& Outlined();

    // The size of its letters as laid out, in units: less than the style's when it had to shrink.
    float ShownFontSize();

    float NaturalWidth() override;
    float HeightFor(float width) override;
    void Draw(Painter& painter, Rect area) override;

private:
    void OnTextChanged() override;

    template <class Field>
    Label& Restyle(Field TextStyle::*field, Field value);
    // For a box in units; 0 sets no limit.
    TextStyle PixelStyle(Vec2 box) const;
    TextStyle FittingStyle(Vec2 box) const;

    std::shared_ptr<const ShapedText> shaped;
    Vec2 shapedBox;
    float shapedPixelsPerUnit = 0;
    int shapedEdition = 0;
};

}  // namespace tallowin
