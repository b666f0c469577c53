/*
 * Follows one press through to its end. The constructor sends the down to the target's handlers,
 * Move may turn the press into a drag that the target or an ancestor takes, and Release or Cancel
 * ends both. `pressed` and `dragger` hold whoever is still owed an end; once both are empty,
 * further moves are ignored.
 */
#include "engine/ui/gesture.h"

#include "engine/ui/canvas.h"

namespace tallowin {
namespace {

// The reference cast throws on a mismatch, so this is only for components that HandlersOn has
// passed.
PointerHandler& AsHandler(const Ref<Component>& component) {
    return dynamic_cast<PointerHandler&>(*component);
}

}  // namespace

std::vector<Ref<Component>> Gesture::HandlersOn(const Widget& widget) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : widget.Object().Components()) {
        const bool listening = component->IsLive() && !component->IsDestroyPending();
        if (listening && dynamic_cast<PointerHandler*>(component.get())) handlers.emplace_back(*component);
    }
    return handlers;
}

Widget* Gesture::PressTarget(Widget& hit) {
    Widget* target = nullptr;
    for (Widget* each = &hit; each; each = each->ParentWidget()) {
        for (const Ref<Component>& handler : HandlersOn(*each)) {
            // The nearest widget with a handler gets the press, unless an ancestor's handler
            // intercepts it; of several that do, the outermost wins.
            if (!target || AsHandler(handler).InterceptsPresses()) target = each;
        }
    }
    return target && hit.AcceptsInput() ? target : nullptr;
}

void Gesture::SendWheel(Widget& hit, float notches) {
    if (!hit.AcceptsInput()) return;
    for (Widget* each = &hit; each; each = each->ParentWidget()) {
        for (const Ref<Component>& handler : HandlersOn(*each)) {
            if (AsHandler(handler).OnWheel(notches)) return;
        }
    }
}

Gesture::Gesture(Widget& target, FingerId finger, Vec2 position)
    : event{.finger = finger, .position = position, .pressPosition = position},
      target(target),
      pressed(HandlersOn(target)) {
    for (const Ref<Component>& handler : pressed) AsHandler(handler).OnPointerDown(event);
}

void Gesture::Move(Vec2 position) {
    CancelIfOrphaned();
    if (IsOver() || position == event.position) return;
    // Until a drag is offered, the delta counts from the press, so the dragger's first one
    // includes the way to the threshold.
    event.delta = position - (dragOffered ? event.position : event.pressPosition);
    event.position = position;
    if (!dragOffered && glm::length(event.delta) >= kDragThreshold * Canvas::PixelsPerUnit()) OfferDrag();
    if (dragger) AsHandler(dragger).OnDrag(event);
}

void Gesture::Release(Vec2 position) {
    Move(position);
    if (IsOver()) return;
    const bool isClick = !dragger && target->VisibleScreenRect().Contains(position);
    // EndPress empties `pressed`, and the clicks go out after the ups, so they need a copy.
    const std::vector<Ref<Component>> handlers = pressed;
    EndPress(/*cancelled=*/false);
    EndDrag(/*cancelled=*/false);
    if (!isClick || !target->AcceptsInput()) return;
    for (const Ref<Component>& handler : handlers) {
        if (handler && handler->IsLive()) AsHandler(handler).OnPointerClick(event);
    }
}

void Gesture::Cancel() {
    EndPress(/*cancelled=*/true);
    EndDrag(/*cancelled=*/true);
}

void Gesture::CancelIfOrphaned() {
    if (!target || !target->AcceptsInput()) Cancel();
}

void Gesture::OfferDrag() {
    // Set before anyone is asked: a drag is offered once, and if nobody takes it the release can
    // still be a click.
    dragOffered = true;
    for (Widget* each = target.Get(); each; each = each->ParentWidget()) {
        for (const Ref<Component>& handler : HandlersOn(*each)) {
            if (!AsHandler(handler).OnBeginDrag(event)) continue;
            dragger = handler;
            // An ancestor took the drag, so the handlers that heard the down get a cancelled up
            // and no click.
            if (each != target.Get()) EndPress(/*cancelled=*/true);
            target = each;
            return;
        }
    }
}

void Gesture::EndPress(bool cancelled) {
    PointerEvent up = event;
    up.cancelled = cancelled;
    // The list is emptied before the calls, so a handler that ends the gesture again causes no
    // second up.
    for (const Ref<Component>& handler : std::exchange(pressed, {})) {
        if (handler) AsHandler(handler).OnPointerUp(up);
    }
}

void Gesture::EndDrag(bool cancelled) {
    PointerEvent end = event;
    end.cancelled = cancelled;
    if (const Ref<Component> handler = std::exchange(dragger, nullptr)) AsHandler(handler).OnEndDrag(end);
}

}  // namespace tallowin
