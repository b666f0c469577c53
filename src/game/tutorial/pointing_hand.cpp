/*
 * Keeps the pointing hand on the control it was last given. PointAt only stores the target and
 * turns the hand; LateTick then decides through ShownTarget, tick by tick, whether the hand shows
 * and where. BuildPointingHand makes the canvas, the hand and its bobbing picture, and sets
 * `hand`, which both of those methods need.
 */
#include "game/tutorial/pointing_hand.h"

#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "game/core/helpers/movers.h"
#include "game/hud/hud_parts.h"

namespace tallowin {
namespace {

constexpr int kHandSortingOrder = 1000;
constexpr float kHandSize = 64;
// From the fingertip to the middle of the picture.
const Vec2 kHandPictureOffset{8, -44};
const Vec3 kHandBob{0, -14, 0};

}  // namespace

void PointingHand::PointAt(SceneObject& widget, Vec2 shift, Vec3 rotation, bool throughCover) {
    target = Widget::Of(widget);
    targetShift = shift;
    showsThroughCover = throughCover;
    hand->Object().SetEuler(rotation);
}

Widget* PointingHand::ShownTarget() const {
    const bool shown = target && target->IsShown() && (showsThroughCover || target->CanBeTapped());
    return shown ? target.Get() : nullptr;
}

void PointingHand::LateTick() {
    Widget* shown = ShownTarget();
    hand->SetHidden(!shown);
    if (!shown) return;
    // The target may sit on another canvas, so its middle goes through screen space into this
    // canvas's units before the shift is added.
    const Vec2 middle = Widget::Of(Object()).ToLocal(shown->ScreenRect().Centre());
    hand->Object().SetLocalPosition(Vec3(middle + targetShift, 0));
}

PointingHand& BuildPointingHand() {
    SceneObject& canvas = AddCanvas("tutorial_canvas", kHandSortingOrder);
    auto& pointing = canvas.Add<PointingHand>();
    Widget& hand = AddWidget(canvas, "tutorial_hand").Size(2 * kHandSize).Anchor(kCentre);
    hand.ignoresPointer = true;
    pointing.hand = hand;

    Label& picture = AddEmoji(hand, "👆", kHandSize).Anchor(kCentre, kHandPictureOffset);
    picture.Object().Add<MovingObject>().maxMove = kHandBob;
    return pointing;
}

}  // namespace tallowin
