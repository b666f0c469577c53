// What a widget asks of the layout. Lengths are canvas units, y up; a point such as kTopLeft is a share of a rectangle.
#pragma once

#include <limits>
#include <optional>

#include "engine/scene/math.h"

namespace tallowin {

inline const Vec2 kTopLeft{0, 1};
inline const Vec2 kTopCentre{0.5f, 1};
inline const Vec2 kTopRight{1, 1};
inline const Vec2 kCentreLeft{0, 0.5f};
inline const Vec2 kCentre{0.5f, 0.5f};
inline const Vec2 kCentreRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0};
inline const Vec2 kBottomCentre{0.5f, 0};
inline const Vec2 kBottomRight{1, 0};

// Indices into a Vec2.
enum Axis { kHorizontal, kVertical };

// How a widget places its children: over one another, left to right, top to bottom, or in rows of equal cells.
enum class Flow { Stack, Row, Column, Grid };

struct Extent {
    enum class Mode { Content, Fixed, Fill };

    Mode mode = Mode::Content;
    // Units when fixed. When filling: a weight along a row or a column, and elsewhere a share of the room.
    float value = 0;
};

// Pins a point of the widget to a point of its parent.
struct Anchoring {
    Vec2 point;
    Vec2 pivot;
    Vec2 offset;
};

struct Layout {
    // The widget itself.
    Extent extent[2];
    Vec2 minSize;
    Vec2 maxSize{std::numeric_limits<float>::max()};
    // An anchored widget stands outside its parent's flow and adds nothing to its parent's size.
    std::optional<Anchoring> anchoring;
    bool coversWindow = false;

    // Its children.
    Flow flow = Flow::Stack;
    float gap = 0;
    Vec2 paddingMin;  // Left and bottom.
    Vec2 paddingMax;  // Right and top.
    Vec2 align = kCentre;
    bool stretch = false;
    // A row that stands for a direction of its own, such as the marks along a slider, is not turned for a language
    // read from the right.
    bool leftToRight = false;
    int columns = 1;
    // When above zero, a grid takes as many columns of at least this width as fit.
    float cellWidth = 0;

    Vec2 Padding() const { return paddingMin + paddingMax; }
};

}  // namespace tallowin
