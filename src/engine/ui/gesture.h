// One finger's way over the widgets, from its press to its release. Handlers may hide or destroy anything meanwhile.
#pragma once

#include <vector>

#include "engine/ui/pointer_handler.h"
#include "engine/ui/widget.h"

namespace tallowin {

class Gesture {
public:
    // How far a finger may wander, in units, before its press becomes a drag.
    static constexpr float kDragThreshold = 10;

    // The live handlers on the widget's own object.
    static std::vector<Ref<Component>> HandlersOn(const Widget& widget);
    // The widget whose handlers hear a press on `hit`, if any.
    static Widget* PressTarget(Widget& hit);
    static void SendWheel(Widget& hit, float notches);

    // Sends the down.
    Gesture(Widget& target, FingerId finger, Vec2 position);

    FingerId Finger() const { return event.finger; }
    bool IsOver() const { return pressed.empty() && !dragger; }

    void Move(Vec2 position);
    void Release(Vec2 position);
    void Cancel();
    void CancelIfOrphaned();

private:
    void OfferDrag();
    void EndPress(bool cancelled);
    void EndDrag(bool cancelled);

    PointerEvent event;
    // Whose press it is and, once a drag has been taken, whose drag.
    Ref<Widget> target;
    std::vector<Ref<Component>> pressed;
    Ref<Component> dragger;
    bool dragOffered = false;
};

}  // namespace tallowin
