/*
 * Finds the widgets under a screen point, feeds finger changes and wheel turns to them, and draws
 * the canvases. CollectHits and Draw walk the same tree with the same placements, parents before
 * children, over canvases sorted bottom first, so reversing the hits puts the topmost in front.
 * HitTest and BuildOverlay bring each canvas's layout up to date before the walk. A press on a
 * willing target opens a Gesture, which is given that finger's later changes until it is over.
 */
#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/painter.h"

namespace tallowin {
namespace {

// How far a widget's shadow or badge may reach beyond it, in units. Further out of sight than this, an entry of a
// scroll view is skipped with all that is in it.
constexpr float kOverhang = 48;

}  // namespace

std::vector<Widget*> Ui::HitTest(Vec2 screenPoint) {
    std::vector<Widget*> hits;
    for (Canvas* canvas : canvases) {
        canvas->Root().UpdateLayout();
        CollectHits(canvas->Root(), Canvas::OnScreen(), screenPoint, hits);
    }
    std::ranges::reverse(hits);
    return hits;
}

bool Ui::WouldReach(Vec2 screenPoint, const Widget& widget) {
    Widget* hit = TopHit(screenPoint);
    const Widget* target = hit ? Gesture::PressTarget(*hit) : nullptr;
    if (!target) return false;
    const SceneObject& object = widget.Object();
    // A button's label counts as reached when its button is, unless something above took the press away.
    const bool isPartOfTarget = object.IsUnder(target->Object()) && Gesture::HandlersOn(widget).empty();
    // Either the widget is a part of what takes the press, or what takes it lies within the
    // widget.
    if (!isPartOfTarget && !target->Object().IsUnder(object)) return false;
    const Control* control = target->Object().Find<Control>();
    // A target without a Control has nothing that could be switched off.
    return !control || control->IsInteractable();
}

void Ui::DispatchPointer() {
    for (Gesture& gesture : gestures) gesture.CancelIfOrphaned();
    for (const FingerChange& change : Input::Get().FingerChanges()) {
        // Done for each change, not once a call: a finger may lift and press again within one
        // batch, and its finished gesture must not be found for the new changes.
        std::erase_if(gestures, std::mem_fn(&Gesture::IsOver));
        const auto gesture = std::ranges::find(gestures, change.finger, &Gesture::Finger);
        if (change.phase == FingerPhase::Down) {
            Press(change.finger, change.position);
        } else if (gesture == gestures.end()) {
            // No gesture is open for this finger, for instance because it went down where nothing
            // takes a press.
            continue;
        } else if (change.phase == FingerPhase::Move) {
            gesture->Move(change.position);
        } else if (change.phase == FingerPhase::Up) {
            gesture->Release(change.position);
        } else {
            gesture->Cancel();
        }
    }
    for (const WheelEvent& wheel : Input::Get().Wheels()) {
        if (Widget* hit = TopHit({wheel.x, wheel.y})) Gesture::SendWheel(*hit, wheel.notches);
    }
}

const Overlay& Ui::BuildOverlay() {
    shapes.FollowAtlas();
    Painter painter(overlay, shapes);
    for (Canvas* canvas : canvases) {
        canvas->Root().UpdateLayout();
        Draw(canvas->Root(), Canvas::OnScreen(), painter);
    }
    return overlay;
}

void Ui::Add(Canvas& canvas) {
    canvases.push_back(&canvas);
    // The serial settles equal sorting orders, which this sort would otherwise leave in no fixed
    // order.
    std::ranges::sort(canvases, {}, [](const Canvas* each) { return std::pair(each->SortingOrder(), each->Serial()); });
}

void Ui::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
}

Widget* Ui::TopHit(Vec2 screenPoint) {
    const std::vector<Widget*> hits = HitTest(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

void Ui::Press(FingerId finger, Vec2 position) {
    Widget* hit = TopHit(position);
    if (Widget* target = hit ? Gesture::PressTarget(*hit) : nullptr) gestures.emplace_back(*target, finger, position);
}

void Ui::CollectHits(Widget& widget, const Placement& parent, Vec2 screenPoint, std::vector<Widget*>& hits) {
    if (widget.hidden || widget.leaving || widget.ignoresPointer) return;
    const Placement placement = parent * widget.InParent();
    const std::optional<Vec2> local = placement.ToLocal(screenPoint);
    const bool inside = local && widget.Area().Contains(*local);
    if (inside && (widget.catchesPointer || !Gesture::HandlersOn(widget).empty())) hits.push_back(&widget);
    // Children may stick out of their parent, so they are tried even when it is missed. A viewport
    // cuts them off at its edge.
    if (!inside && widget.viewport) return;

    const Placement forChildren = widget.ForChildren(placement);
    for (Widget* child : widget.children) CollectHits(*child, forChildren, screenPoint, hits);
}

void Ui::Draw(Widget& widget, const Placement& parent, Painter& painter) {
    const Painter::State outer = painter.state;
    Painter::State own = outer;
    own.placement = parent * widget.InParent();
    // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25.
    own.alpha *= widget.alpha * widget.flourish.alpha;
    own.greyed |= widget.greyed;
    // Leaves before painter.state is touched, so there is nothing to put back.
    if (widget.hidden || own.alpha <= 0) return;

    painter.state = own;
    const Rect area = widget.Area();
    const bool inSight = painter.Sees(Grown(area, kOverhang));
    if (inSight) {
        for (Graphic* graphic : widget.graphics) graphic->Draw(painter, area);
    }
    // Out of sight, an entry of a scroll view is dropped with its children. Elsewhere they are
    // still visited, as they may lie far outside their parent.
    if (inSight || !own.scrolled) {
        if (widget.viewport) {
            const Rect window = own.placement.ToScreen(area);
            // Intersecting with the clip from above keeps a nested window within the outer one,
            // and rounding puts its edges on whole pixels.
            painter.state.clip = Intersection(own.clip, {glm::round(window.min), glm::round(window.max)});
            painter.state.scrolled = true;
        }
        const Placement forChildren = widget.ForChildren(own.placement);
        for (Widget* child : widget.children) Draw(*child, forChildren, painter);
        // Takes the window's clip and the scrolled mark off again, so that what is drawn over the
        // children is not cut by them.
        painter.state = own;
        for (Graphic* graphic : widget.graphics) graphic->DrawOverChildren(painter, area);
    }
    painter.state = outer;
}

}  // namespace tallowin
