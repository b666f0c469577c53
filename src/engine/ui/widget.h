// The rectangle of a scene object under a canvas. Pictures, labels and controls are other components on the same
// object. The object's local position (in units), roll and scale are an offset on top of the laid-out rectangle, about
// its centre, so the ordinary tweens animate widgets. Layout is worked out when it is asked for, and only where it
// changed.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/placeable.h"
#include "engine/ui/placement.h"

namespace tallowin {

class Widget final : public Component, public Placeable<Widget> {
public:
    // The kit's own motion, kept apart from the object's transform so that it never fights the game's tweens.
    struct Flourish {
        Vec2 shift;
        float scale = 1;
        float alpha = 1;
    };

    // Makes the widget a window on children that may be longer than it is along one axis.
    class Viewport {
    public:
        virtual Axis ScrollAxis() const = 0;
        virtual Vec2 ContentShift() = 0;

    protected:
        virtual ~Viewport() = default;
    };

    // The object's widget; one is added if it has none.
    static Widget& Of(SceneObject& object) { return object.FindOrAdd<Widget>(); }
    static Widget& Of(const Component& part) { return Of(part.Object()); }

    // These four hold for everything below as well.
    float alpha = 1;
    // When false, presses still stop here but nothing answers them.
    bool interactable = true;
    // Presses go to whatever lies behind.
    bool ignoresPointer = false;
    bool greyed = false;

    // Stops presses even without a PointerHandler on the object.
    bool catchesPointer = false;
    Flourish flourish;

    // Takes no room, draws nothing and catches nothing, while the object stays active.
    void SetHidden(bool value);
    // Active, and neither hidden itself nor under a hidden widget.
    bool IsShown() const;
    // Shown, and nothing from here up keeps the pointer away.
    bool AcceptsInput() const;
    // A screen point at which a tap would reach this widget right now, if its middle is such a point.
    std::optional<Vec2> TapPoint();
    bool CanBeTapped() { return TapPoint().has_value(); }

    // The laid-out size, in units.
    Vec2 LaidOutSize();
    // In pixels, with every offset and scroll applied.
    Rect ScreenRect() { return ScreenPlacement().ToScreen(Area()); }
    // The part of that which the window and the scroll views above leave in sight; may be empty.
    Rect VisibleScreenRect();
    Placement ScreenPlacement();
    // In units from the widget's centre.
    Vec2 ToLocal(Vec2 screenPoint) { return ScreenPlacement().ToLocal(screenPoint).value_or(Vec2{}); }

    Widget* ParentWidget() const { return parent.Get(); }

    // The size it would like may have changed.
    void Invalidate();
    // A graphic or a child came or went.
    void InvalidateParts();
    // For a change of window size, on which the size of every text depends.
    void InvalidateAllBelow();

    void OnEnabled() override { JoinParent(); }
    void OnDisabled() override;
    void OnReparented() override { JoinParent(); }

private:
    friend class Arranger;
    friend class Ui;
    friend class View;
    friend Layout& EditLayout(SceneObject& object);

    struct MeasuredHeight {
        float width = 0;
        float height = 0;
    };

    void JoinParent();
    void CollectParts();
    void UpdateLayout();
    // Its rectangle in its own units.
    Rect Area() const { return RectAround({}, size); }
    Placement InParent() const;
    Placement ForChildren(const Placement& own) const;
    Placement PlacementAsLaidOut() const;

    Layout layout;
    Ref<Widget> parent;
    bool hidden = false;
    bool leaving = false;  // Its view is on the way out.

    // Good while `partsStale` is false; only what is live and not hidden.
    std::vector<Widget*> children;
    std::vector<Graphic*> graphics;
    Viewport* viewport = nullptr;
    bool partsStale = true;

    std::optional<float> naturalWidth;
    std::optional<MeasuredHeight> measuredHeight;
    bool arranged = false;
    // Whether its rows were laid out from the right, for a language written that way.
    bool arrangedFromRight = false;
    Vec2 centre;  // From the parent's centre.
    Vec2 size;
};

}  // namespace tallowin
