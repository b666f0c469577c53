// A window on content longer than itself. It is dragged, flung or wheeled, gives a little at its ends and springs back.
// A drag that begins on a child comes here unless the child takes it; a child that does may call the drag hooks itself.
#pragma once

#include <optional>

#include "engine/ui/element.h"
#include "engine/ui/pointer_handler.h"

namespace tallowin {

class ScrollView final : public Element<ScrollView>, public Graphic, public PointerHandler, public Widget::Viewport {
public:
    Axis axis = kVertical;
    // Its one child, which holds the entries.
    Ref<Widget> content;

    // How far it has been scrolled from the top, or the left, in units; between 0 and Range when at rest.
    float Offset();
    float Range();
    // At once, and no further than its ends.
    void ScrollTo(float units);
    void ScrollToStart() { ScrollTo(0); }
    bool IsMoving() const { return finger || gliding; }

    void FrameTick() override;

    void OnPointerDown(const PointerEvent& event) override;
    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;
    // A touch on a list in flight only stops it.
    bool InterceptsPresses() const override;

    Axis ScrollAxis() const override { return axis; }
    Vec2 ContentShift() override;
    void DrawOverChildren(Painter& painter, Rect area) override;

private:
    // How far beyond an end it has been pulled; negative at the start.
    float Overshoot();
    void StartMoving();
    void Glide(float seconds);

    float pulled = 0;  // Where it would be if its ends did not resist.
    float speed = 0;
    float draggedThisFrame = 0;
    float wheelLeft = 0;
    std::optional<FingerId> finger;
    bool gliding = false;
};

}  // namespace tallowin
