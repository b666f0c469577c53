// The layout itself. Widths are settled first and heights follow from them, which is what wrapping text needs. Every
// answer is kept in the widget until it is invalidated, so a change costs only the way from it up to the canvas.
#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace tallowin {

class Arranger {
public:
    // Gives the widget its size and places everything below it.
    static void Arrange(Widget& widget, Vec2 size);
    // The selected language is written from right to left, so rows and columns are laid out from the right.
    static bool RowsFromRight();

private:
    using Widgets = std::vector<Widget*>;

    static bool KeepsLeftToRight(const Widgets& children);
    // A child's rectangle, from the top left corner inside its parent's padding; y runs down.
    struct Slot {
        Vec2 corner;
        Vec2 size;
    };

    static float NaturalWidth(Widget& widget);
    static float HeightFor(Widget& widget, float width);
    static float NaturalWidthOfFlow(Widget& widget);
    static Widgets InFlow(Widget& widget);

    // `room.y` is infinite while a widget's height is still being measured.
    static std::vector<Slot> PlaceFlow(const Layout& layout, const Widgets& children, Vec2 room);
    static std::vector<Slot> PlaceStack(const Widgets& children, Vec2 room);
    static std::vector<Slot> PlaceRow(const Layout& layout, const Widgets& children, Vec2 room);
    static std::vector<Slot> PlaceColumn(const Layout& layout, const Widgets& children, Vec2 room);
    static std::vector<Slot> PlaceGrid(const Layout& layout, const Widgets& children, Vec2 room);
    static void PlaceAnchored(Widget& child, Rect inner);

    static Vec2 SizeWithin(Widget& child, Vec2 room);
    static std::vector<float> ShareOut(const Widgets& children, Axis axis, std::vector<float> wanted, float room);
};

}  // namespace tallowin
