/*
 * Sizes a tree of widgets and places it from the top down. Arrange collects a widget's children,
 * lets PlaceFlow turn them into slots, aligns and if need be mirrors the slots, writes each
 * child's centre and then arranges that child at its slot's size. The lengths come from
 * NaturalWidth and HeightFor, which measure recursively, the latter through the same placing
 * functions with an unbounded height. Arranger itself holds no state: the size last arranged, the
 * natural width and one measured height are kept in the widgets and answer repeated calls.
 */
#include "engine/ui/arranger.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace tallowin {
namespace {

using Mode = Extent::Mode;

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
// Less than this is rounding, not a lack of room.
constexpr float kSlack = 0.01f;
// Of a crowded row or column, so that a long text cannot squeeze out the list beside it.
constexpr float kShareKeptForFilling = 1.0f / 3;

// The minimum is applied last, so it wins where the two limits cross: 50 with a maximum of 80 and
// a minimum of 100 gives 100.
float Limited(const Layout& layout, Axis axis, float length) {
    return std::max(std::min(length, layout.maxSize[axis]), layout.minSize[axis]);
}

float Sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

float Gaps(const Layout& layout, std::size_t count) {
    // The count is unsigned, so without the test an empty row would wrap round to a huge number of
    // gaps. Three children with a gap of 10 need 20.
    return count > 1 ? layout.gap * static_cast<float>(count - 1) : 0;
}

// Leaves `lengths` as `resize` sets them for the largest level, up to `highest`, at which they still fit the room.
template <class Resize>
void GrowUntilFull(const std::vector<float>& lengths, float room, float highest, Resize resize) {
    // Bisects, which needs lengths that do not shrink as the level rises. `resize` must write into
    // the same vector that `lengths` refers to, or the sum would not follow the trial.
    constexpr int kHalvings = std::numeric_limits<float>::digits;
    float fits = 0;
    float overflows = std::max(highest, 0.0f);
    for (int halving = 0; halving < kHalvings; ++halving) {
        const float level = (fits + overflows) / 2;
        resize(level);
        (Sum(lengths) > room ? overflows : fits) = level;
    }
    // The last trial may have overflowed, so the level known to fit is applied again. If no trial
    // fitted, that is level 0.
    resize(fits);
}

// The length of a child that has `room` to itself.
float LengthWithin(const Layout& child, Axis axis, float wanted, float room, bool stretch = false) {
    const Extent extent = child.extent[axis];
    // A fixed length stands even when the room is smaller. In unbounded room a filling child keeps
    // its wanted length too, as a share of infinity would be infinite.
    if (extent.mode == Mode::Fixed || std::isinf(room)) return wanted;
    // Alone in its room, a filling child reads its value as a fraction: 0.5 of 400 is 200. In
    // ShareOut the same value is a weight.
    if (extent.mode == Mode::Fill) return Limited(child, axis, room * extent.value);
    return Limited(child, axis, stretch ? room : std::min(wanted, room));
}

}  // namespace

bool Arranger::RowsFromRight() {
    const Localization* texts = Localization::TryGet();
    return texts && texts->IsReady() && texts->ReadsRightToLeft();
}

void Arranger::Arrange(Widget& widget, Vec2 size) {
    const bool fromRight = RowsFromRight();
    // The centre is not part of this test: a child that only moved gets its new centre from its
    // parent and is not laid out again. The direction is, because a change of language moves
    // children without changing any size.
    if (widget.arranged && widget.size == size && widget.arrangedFromRight == fromRight) return;
    widget.size = size;
    widget.arranged = true;
    widget.arrangedFromRight = fromRight;

    const Layout& layout = widget.layout;
    const Widgets children = InFlow(widget);
    const Rect inner{widget.Area().min + layout.paddingMin, widget.Area().max - layout.paddingMax};
    const Vec2 innerSize = glm::max(inner.Size(), 0.0f);
    Vec2 room = innerSize;
    if (widget.viewport) room[widget.viewport->ScrollAxis()] = kUnbounded;

    const std::vector<Slot> slots = PlaceFlow(layout, children, room);
    Vec2 used;
    for (const Slot& slot : slots) used = glm::max(used, slot.corner + slot.size);

    // Slots measure y downwards while an align.y of 1 means the top, hence the flip.
    const Vec2 align{layout.align.x, 1 - layout.align.y};
    // A row reads from its first child at the right edge, and a column lines its children up on its right.
    const bool turns = layout.flow == Flow::Row || layout.flow == Flow::Column;
    const bool mirrored = turns && fromRight && !layout.leftToRight && !KeepsLeftToRight(children);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Along the flow the children move as one block; across it each is aligned by itself.
        Vec2 block = slots[i].size;
        if (layout.flow == Flow::Row) block.x = used.x;
        if (layout.flow == Flow::Column) block.y = used.y;
        if (layout.flow == Flow::Grid) block = {innerSize.x, used.y};
        // In an inner width of 400, a row that uses 300 moves right by 50 when align.x is 0.5.
        Vec2 middle = slots[i].corner + (innerSize - block) * align + slots[i].size * 0.5f;
        // Mirrors the aligned place, so alignment turns along with the order: in a width of 400 a
        // middle of 50 becomes 350.
        if (mirrored) middle.x = innerSize.x - middle.x;
        children[i]->centre = {inner.min.x + middle.x, inner.max.y - middle.y};
        Arrange(*children[i], slots[i].size);
    }
    for (Widget* child : widget.children) {
        if (child->layout.anchoring) PlaceAnchored(*child, inner);
    }
}

// A slider grows to the right and an arrow points where it points, in every language; a row of them, such as a
// slider between its two marks or "<" and ">" around a choice, keeps its order. Only the row's children and what they
// show of themselves count, so that the screens around such a row still turn.
bool Arranger::KeepsLeftToRight(const Widgets& children) {
    const auto directed = [](const SceneObject& object) {
        const auto* image = object.Find<Image>();
        return object.Find<Slider>() || (image && image->IsLive() && image->PointsSideways());
    };
    return std::ranges::any_of(children, [&](const Widget* child) {
        const SceneObject& object = child->Object();
        return directed(object) || std::ranges::any_of(object.Children(), [&](const SceneObject* part) {
                   return part->IsActive() && directed(*part);
               });
    });
}

float Arranger::NaturalWidth(Widget& widget) {
    const Layout& layout = widget.layout;
    if (layout.extent[kHorizontal].mode == Mode::Fixed) return layout.extent[kHorizontal].value;
    if (!widget.naturalWidth) {
        // The flow is measured before the graphics are read, because InFlow calls CollectParts on
        // the way.
        float width = NaturalWidthOfFlow(widget) + layout.Padding().x;
        for (Graphic* graphic : widget.graphics) width = std::max(width, graphic->NaturalWidth());
        widget.naturalWidth = Limited(layout, kHorizontal, width);
    }
    return *widget.naturalWidth;
}

float Arranger::HeightFor(Widget& widget, float width) {
    const Layout& layout = widget.layout;
    if (layout.extent[kVertical].mode == Mode::Fixed) return layout.extent[kVertical].value;
    // Only one height is remembered, with the width it belongs to. Asking for another width
    // replaces it.
    if (!widget.measuredHeight || widget.measuredHeight->width != width) {
        const Widgets children = InFlow(widget);
        // With the height unbounded, the placing functions return the heights wanted and neither
        // share out nor stretch along y.
        Vec2 room{std::max(width - layout.Padding().x, 0.0f), kUnbounded};
        if (widget.viewport) room[widget.viewport->ScrollAxis()] = kUnbounded;

        float height = 0;
        for (const Slot& slot : PlaceFlow(layout, children, room)) {
            height = std::max(height, slot.corner.y + slot.size.y);
        }
        height += layout.Padding().y;
        for (Graphic* graphic : widget.graphics) height = std::max(height, graphic->HeightFor(width));
        widget.measuredHeight = {width, Limited(layout, kVertical, height)};
    }
    return widget.measuredHeight->height;
}

float Arranger::NaturalWidthOfFlow(Widget& widget) {
    const Layout& layout = widget.layout;
    const Widgets children = InFlow(widget);
    float widest = 0;
    float unfilled = 0;
    float weights = 0;
    float widestPerWeight = 0;
    for (Widget* child : children) {
        const float width = NaturalWidth(*child);
        const Extent extent = child->layout.extent[kHorizontal];
        widest = std::max(widest, width);
        if (extent.mode == Mode::Fill && extent.value > 0) {
            weights += extent.value;
            widestPerWeight = std::max(widestPerWeight, width / extent.value);
        } else {
            unfilled += width;
        }
    }
    // Each filling child must get at least its own width from a split by weight. Widths of 100 and
    // 120 with weights 1 and 2 need 100 per weight, so 300 in all, split as 100 and 200.
    if (layout.flow == Flow::Row) return unfilled + weights * widestPerWeight + Gaps(layout, children.size());
    if (layout.flow != Flow::Grid) return widest;
    const std::size_t columns = layout.cellWidth > 0 ? children.size() : layout.columns;
    return std::max(widest, layout.cellWidth) * static_cast<float>(columns) + Gaps(layout, columns);
}

Arranger::Widgets Arranger::InFlow(Widget& widget) {
    widget.CollectParts();
    // A copy, so that erasing the anchored children leaves the widget's own list whole for
    // Arrange, which places them from it.
    Widgets children = widget.children;
    std::erase_if(children, [](const Widget* child) { return child->layout.anchoring.has_value(); });
    return children;
}

std::vector<Arranger::Slot> Arranger::PlaceFlow(const Layout& layout, const Widgets& children, Vec2 room) {
    switch (layout.flow) {
        case Flow::Row: return PlaceRow(layout, children, room);
        case Flow::Column: return PlaceColumn(layout, children, room);
        case Flow::Grid: return PlaceGrid(layout, children, room);
        case Flow::Stack: break;
    }
    return PlaceStack(children, room);
}

std::vector<Arranger::Slot> Arranger::PlaceStack(const Widgets& children, Vec2 room) {
    std::vector<Slot> slots;
    for (Widget* child : children) slots.push_back({{}, SizeWithin(*child, room)});
    return slots;
}

std::vector<Arranger::Slot> Arranger::PlaceRow(const Layout& layout, const Widgets& children, Vec2 room) {
    std::vector<float> widths;
    for (Widget* child : children) widths.push_back(NaturalWidth(*child));
    widths = ShareOut(children, kHorizontal, std::move(widths), room.x - Gaps(layout, children.size()));

    std::vector<Slot> slots;
    float x = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Measured at the final width, since a text narrowed by ShareOut may wrap and grow taller.
        const float wanted = HeightFor(*children[i], widths[i]);
        slots.push_back(
            {{x, 0}, {widths[i], LengthWithin(children[i]->layout, kVertical, wanted, room.y, layout.stretch)}});
        x += widths[i] + layout.gap;
    }
    return slots;
}

std::vector<Arranger::Slot> Arranger::PlaceColumn(const Layout& layout, const Widgets& children, Vec2 room) {
    std::vector<float> widths;
    std::vector<float> heights;
    for (Widget* child : children) {
        widths.push_back(LengthWithin(child->layout, kHorizontal, NaturalWidth(*child), room.x, layout.stretch));
        heights.push_back(HeightFor(*child, widths.back()));
    }
    heights = ShareOut(children, kVertical, std::move(heights), room.y - Gaps(layout, children.size()));

    std::vector<Slot> slots;
    float y = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        slots.push_back({{0, y}, {widths[i], heights[i]}});
        y += heights[i] + layout.gap;
    }
    return slots;
}

std::vector<Arranger::Slot> Arranger::PlaceGrid(const Layout& layout, const Widgets& children, Vec2 room) {
    if (std::isinf(room.x)) return PlaceRow(layout, children, room);
    // A row of n cells has n - 1 gaps, so one gap is added to the room before dividing. With cells
    // of 100 and gaps of 10, a room of 500 gives 510 / 110, so 4 columns, each then widened to
    // 117.5. The slack keeps rounding from costing a column that just fits.
    const int fitting = layout.cellWidth > 0
                            ? static_cast<int>((room.x + layout.gap + kSlack) / (layout.cellWidth + layout.gap))
                            : layout.columns;
    // At least one column, as the count is both a divisor and the step of the loop below.
    const std::size_t columns = std::max(fitting, 1);
    const float width = std::max(room.x - Gaps(layout, columns), 0.0f) / static_cast<float>(columns);

    std::vector<Slot> slots;
    float y = 0;
    for (std::size_t first = 0; first < children.size(); first += columns) {
        const auto row = std::span(children).subspan(first, std::min(columns, children.size() - first));
        float height = 0;
        for (Widget* child : row) height = std::max(height, HeightFor(*child, width));
        for (std::size_t column = 0; column < row.size(); ++column) {
            slots.push_back({{static_cast<float>(column) * (width + layout.gap), y}, {width, height}});
        }
        y += height + layout.gap;
    }
    return slots;
}

void Arranger::PlaceAnchored(Widget& child, Rect inner) {
    const Anchoring& anchoring = *child.layout.anchoring;
    const Vec2 room = glm::max(inner.Size(), 0.0f);
    const Vec2 size = child.layout.coversWindow ? Canvas::WindowInUnits() : SizeWithin(child, room);
    // The point is a fraction of the inner rectangle, the pivot one of the child. A pivot equal to
    // kCentre adds nothing, so the child's middle lands on the point plus the offset.
    child.centre = inner.min + room * anchoring.point + anchoring.offset + (kCentre - anchoring.pivot) * size;
    Arrange(child, size);
}

Vec2 Arranger::SizeWithin(Widget& child, Vec2 room) {
    const float width = LengthWithin(child.layout, kHorizontal, NaturalWidth(child), room.x);
    return {width, LengthWithin(child.layout, kVertical, HeightFor(child, width), room.y)};
}

// A lack of room is taken from the longest first, so that a long text gives way before the button beside it does. The
// children that fill then share what is left by weight.
std::vector<float> Arranger::ShareOut(const Widgets& children, Axis axis, std::vector<float> wanted, float room) {
    if (std::isinf(room)) return wanted;
    std::vector<std::size_t> yielding;
    std::vector<std::size_t> filling;
    float wantedByFilling = 0;
    float leastForFilling = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Layout& layout = children[i]->layout;
        if (layout.extent[axis].mode == Mode::Fill) {
            filling.push_back(i);
            wantedByFilling += wanted[i];
            leastForFilling += layout.minSize[axis];
            wanted[i] = 0;
        } else if (layout.extent[axis].mode == Mode::Content) {
            yielding.push_back(i);
        }
    }

    std::vector<float> lengths = wanted;
    // Filling children hold back what they want, up to a third of the room, but never less than
    // their minimums. In a room of 300 with a text of 280, a button of 80 and a list that wants
    // 200, 100 is reserved and the cap settles at about 120: the text shrinks to 120 and the
    // button keeps its 80.
    const float reserved = std::max(std::min(wantedByFilling, room * kShareKeptForFilling), leastForFilling);
    if (Sum(wanted) + reserved > room + kSlack) {
        GrowUntilFull(lengths, room - reserved, room, [&](float cap) {
            // Each trial starts from `wanted`, as `lengths` holds the result of the one before.
            // Minimum sizes still hold, so a row can stay longer than its room.
            for (std::size_t i : yielding) lengths[i] = Limited(children[i]->layout, axis, std::min(wanted[i], cap));
        });
    }
    if (!filling.empty()) {
        const auto weight = [&](std::size_t i) { return children[i]->layout.extent[axis].value; };
        const float lightest = std::max(weight(std::ranges::min(filling, {}, weight)), kSlack);
        // Weights 1 and 2 share 300 as 100 and 200. If the second is limited to 150, the level
        // rises on to 150 and the first takes what that leaves, so both get 150.
        GrowUntilFull(lengths, room, room / lightest, [&](float perWeight) {
            for (std::size_t i : filling) lengths[i] = Limited(children[i]->layout, axis, perWeight * weight(i));
        });
    }
    return lengths;
}

}  // namespace tallowin
