/*
 * Keeps a widget's link to its parent, its lists of parts and its cached layout in step with the
 * scene, and works out where it is on the screen. Changes only mark things stale, from the widget
 * upwards; UpdateLayout later climbs to the root and arranges from there. A placement is a product
 * down the chain of parents, to which each level adds its own offset and scroll shift.
 */
#include "engine/ui/widget.h"

#include "engine/scene/screen.h"
#include "engine/ui/arranger.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

namespace tallowin {

Layout& EditLayout(SceneObject& object) {
    Widget& widget = Widget::Of(object);
    // Marked before the caller writes, which works because layout waits until it is asked for. Do
    // not hold on to the reference: a later write through it marks nothing.
    widget.Invalidate();
    return widget.layout;
}

void Widget::SetHidden(bool value) {
    // The parent's list of children leaves out the hidden, so it must be built anew.
    if (std::exchange(hidden, value) != value && parent) parent->InvalidateParts();
}

bool Widget::IsShown() const {
    if (!IsLive() || hidden) return false;
    if (parent) return parent->IsShown();
    const Canvas* canvas = Object().Find<Canvas>();
    return canvas && canvas->IsLive();
}

bool Widget::AcceptsInput() const {
    for (const Widget* each = this; each; each = each->ParentWidget()) {
        if (!each->interactable || each->ignoresPointer || each->leaving) return false;
    }
    return IsShown() && !IsDestroyPending();
}

std::optional<Vec2> Widget::TapPoint() {
    if (!AcceptsInput()) return std::nullopt;
    const Rect visible = VisibleScreenRect();
    if (IsEmpty(visible) || !Ui::Get().WouldReach(visible.Centre(), *this)) return std::nullopt;
    return visible.Centre();
}

Vec2 Widget::LaidOutSize() {
    UpdateLayout();
    return size;
}

Rect Widget::VisibleScreenRect() {
    Rect visible = Intersection(ScreenRect(), {{}, Vec2(Screen::Size())});
    for (Widget* above = ParentWidget(); above; above = above->ParentWidget()) {
        if (above->viewport) visible = Intersection(visible, above->ScreenRect());
    }
    return visible;
}

Placement Widget::ScreenPlacement() {
    UpdateLayout();
    return PlacementAsLaidOut();
}

void Widget::Invalidate() {
    // What is hidden or inactive takes no room, so the widgets above it need not know.
    for (Widget* each = this; each; each = each->ParentWidget()) {
        each->naturalWidth.reset();
        each->measuredHeight.reset();
        each->arranged = false;
        // Tested after the resets, so that a hidden widget is itself marked and gets measured
        // afresh when it shows again.
        if (each->hidden || !each->IsLive()) return;
    }
}

void Widget::InvalidateParts() {
    partsStale = true;
    // CollectParts sets this only when it finds a viewport, so one that has gone must be cleared
    // here.
    viewport = nullptr;
    Invalidate();
}

void Widget::InvalidateAllBelow() {
    for (Widget* each : Object().FindAllInChildren<Widget>()) each->Invalidate();
}

void Widget::OnDisabled() {
    if (parent) parent->InvalidateParts();
}

void Widget::JoinParent() {
    // The old parent has to hear of the change before the link to it is dropped.
    if (parent) parent->InvalidateParts();
    parent = nullptr;
    SceneObject* above = Object().Parent();
    if (!above || Object().Find<Canvas>()) return;

    // A plain object that only groups widgets is as large as whatever it hangs in.
    if (!above->Find<Widget>() && above->FindInParents<Canvas>()) Of(*above).Fill();
    parent = above->Find<Widget>();
    if (parent) parent->InvalidateParts();
}

void Widget::CollectParts() {
    if (!std::exchange(partsStale, false)) return;
    children.clear();
    for (const SceneObject* object : Object().Children()) {
        Widget* child = object->Find<Widget>();
        // A child that has not joined yet is passed over; its JoinParent marks this list stale
        // again.
        if (child && child->IsLive() && !child->hidden && child->ParentWidget() == this) children.push_back(child);
    }
    graphics.clear();
    for (const auto& component : Object().Components()) {
        if (!component->IsLive()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphics.push_back(graphic);
        if (auto* found = dynamic_cast<Viewport*>(component.get())) viewport = found;
    }
}

void Widget::UpdateLayout() {
    if (parent) {
        parent->UpdateLayout();
    } else {
        Arranger::Arrange(*this, Canvas::SizeInUnits());
    }
}

Placement Widget::InParent() const {
    const SceneObject& object = Object();
    const Quat rotation = object.LocalRotation();
    // For a pure roll by an angle a, z is sin(a/2) and w is cos(a/2), so this is (cos a, sin a). A
    // quarter turn has both near 0.707 and gives (0, 1).
    const Vec2 right{1 - 2 * rotation.z * rotation.z, 2 * rotation.z * rotation.w};
    const Vec2 scale = Vec2(object.LocalScale()) * flourish.scale;
    return {centre + Vec2(object.LocalPosition()) + flourish.shift, right * scale.x, Vec2(-right.y, right.x) * scale.y};
}

Placement Widget::ForChildren(const Placement& own) const {
    return viewport ? own * Placement{viewport->ContentShift()} : own;
}

// Reads the last layout without renewing it, so that the recursion does not arrange the tree at
// every level. ScreenPlacement does that once beforehand.
Placement Widget::PlacementAsLaidOut() const {
    return (parent ? parent->ForChildren(parent->PlacementAsLaidOut()) : Canvas::OnScreen()) * InParent();
}

}  // namespace tallowin
