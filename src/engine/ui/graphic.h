// What a component implements to show something in its object's widget.
#pragma once

#include "engine/scene/math.h"

namespace tallowin {

class Painter;

// Its component calls Widget::InvalidateParts when it is enabled or disabled, and Widget::Invalidate when its size
// changes.
class Graphic {
public:
    // The room it would like, in units.
    virtual float NaturalWidth() { return 0; }
    virtual float HeightFor(float /*width*/) { return 0; }

    // `area` is the widget's rectangle in its own units.
    virtual void Draw(Painter& /*painter*/, Rect /*area*/) {}
    virtual void DrawOverChildren(Painter& /*painter*/, Rect /*area*/) {}

protected:
    virtual ~Graphic() = default;
};

}  // namespace tallowin
