// The layout words that every part of the kit understands. Each returns the part itself, so they chain:
//
//     Label& name = AddBody(row).FillWidth().MaxWidth(400);
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/layout.h"

namespace tallowin {

// The layout of the object's widget, which is added if need be and laid out afresh.
Layout& EditLayout(SceneObject& object);

template <class Self>
class Placeable {
public:
    // Without any of these a widget is as large as its content, and no larger than the room it has.
    Self& Width(float units) { return SetExtent(kHorizontal, {Extent::Mode::Fixed, units}); }
    Self& Height(float units) { return SetExtent(kVertical, {Extent::Mode::Fixed, units}); }
    Self& Size(float width, float height) { return Width(width).Height(height); }
    Self& Size(float side) { return Size(side, side); }
    // Along a row or a column: what the others leave, shared by weight. Elsewhere: that share of the parent.
    Self& FillWidth(float share = 1) { return SetExtent(kHorizontal, {Extent::Mode::Fill, share}); }
    Self& FillHeight(float share = 1) { return SetExtent(kVertical, {Extent::Mode::Fill, share}); }
    Self& Fill() { return FillWidth().FillHeight(); }
    Self& MinSize(float width, float height) { return Set(&Layout::minSize, Vec2(width, height)); }
    Self& MaxWidth(float units) { return SetLimit(kHorizontal, units); }
    Self& MaxHeight(float units) { return SetLimit(kVertical, units); }
    // Reaches the window's edges even where the canvas does not. For a child of a full-screen widget.
    Self& CoverWindow() { return Anchor(kCentre).Set(&Layout::coversWindow, true); }

    // Leaves the parent's flow, and puts the same point of both together, inside the parent's padding.
    Self& Anchor(Vec2 point, Vec2 offset = {}) { return Anchor(point, offset, point); }
    Self& Anchor(Vec2 point, Vec2 offset, Vec2 pivot) {
        return Set(&Layout::anchoring, Anchoring{point, pivot, offset});
    }

    Self& Row(float gap = 0) { return Set(&Layout::flow, Flow::Row).Gap(gap); }
    Self& Column(float gap = 0) { return Set(&Layout::flow, Flow::Column).Gap(gap); }
    Self& Grid(int columns, float gap = 0) {
        return Set(&Layout::flow, Flow::Grid).Set(&Layout::columns, columns).Gap(gap);
    }
    // As many columns as fit.
    Self& GridOfWidth(float cellWidth, float gap = 0) { return Grid(1, gap).Set(&Layout::cellWidth, cellWidth); }
    Self& Gap(float units) { return Set(&Layout::gap, units); }
    Self& Padding(float all) { return Padding(all, all); }
    Self& Padding(float sides, float ends) { return Padding(sides, ends, sides, ends); }
    Self& Padding(float left, float top, float right, float bottom) {
        return Set(&Layout::paddingMin, Vec2(left, bottom)).Set(&Layout::paddingMax, Vec2(right, top));
    }
    // Where the children gather when there is room to spare; the centre unless said otherwise.
    Self& Align(Vec2 point) { return Set(&Layout::align, point); }
    // Children of no fixed size take a column's whole width, or a row's whole height.
    Self& Stretch() { return Set(&Layout::stretch, true); }
    // Keeps the children's order in languages read from the right too.
    Self& LeftToRight(bool keeps = true) { return Set(&Layout::leftToRight, keeps); }

private:
    Self& This() { return static_cast<Self&>(*this); }

    template <class Field, class Value>
    Self& Set(Field Layout::*field, const Value& value) {
        EditLayout(This().Object()).*field = value;
        return This();
    }
    Self& SetExtent(Axis axis, Extent extent) {
        EditLayout(This().Object()).extent[axis] = extent;
        return This();
    }
    Self& SetLimit(Axis axis, float units) {
        EditLayout(This().Object()).maxSize[axis] = units;
        return This();
    }
};

}  // namespace tallowin
