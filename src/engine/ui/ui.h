// The service behind the widgets: it hands each finger to the widget under it and turns the canvases into triangles.
#pragma once

#include <vector>

#include "engine/render/overlay.h"
#include "engine/scene/event.h"
#include "engine/ui/gesture.h"
#include "engine/ui/shapes.h"
#include "platform/service.h"

namespace tallowin {

class Canvas;
class Control;

class Ui : public Service<Ui> {
public:
    // The player clicked a button, flipped a toggle or let go of a slider.
    Event<Control&> Operated;

    // The widgets that catch the pointer at a screen point, top first.
    std::vector<Widget*> HitTest(Vec2 screenPoint);
    // Whether a press there would land on the widget, or inside it, and find no switched-off control.
    bool WouldReach(Vec2 screenPoint, const Widget& widget);

    // For the frame loop.
    void DispatchPointer();
    const Overlay& BuildOverlay();

private:
    friend class Canvas;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    Widget* TopHit(Vec2 screenPoint);
    void Press(FingerId finger, Vec2 position);
    static void CollectHits(Widget& widget, const Placement& parent, Vec2 screenPoint, std::vector<Widget*>& hits);
    static void Draw(Widget& widget, const Placement& parent, Painter& painter);

    std::vector<Canvas*> canvases;  // Bottom first.
    std::vector<Gesture> gestures;
    Shapes shapes;
    Overlay overlay;
};

}  // namespace tallowin
