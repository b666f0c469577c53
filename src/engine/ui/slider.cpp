/*
 * Holds a number, draws the knob where it belongs and turns a finger's place back into a number.
 * KnobX and OnDrag are each other's inverse through Travel, so they have to change together. Every
 * change of value goes through SetValue, which raises Changed.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/painter.h"
#include "engine/ui/theme.h"

namespace tallowin {
namespace {

constexpr float kNaturalWidth = 320;
constexpr float kTrackHeight = 20;
constexpr float kKnobSize = 56;
constexpr float kKnobRim = 7;
constexpr float kKnobShadow = 10;
constexpr float kHeldKnobGrowth = 4;

float Travel(float width) {
    // The knob's centre stops half a knob short of each end. The floor of 1 keeps OnDrag from
    // dividing by zero in a narrow widget.
    return std::max(width - kKnobSize, 1.0f);
}

}  // namespace

void Slider::SetValue(float newValue) {
    // The clamp comes last, so a bound that is not whole wins over the rounding.
    newValue = std::clamp(wholeNumbers ? std::round(newValue) : newValue, min, max);
    // The value is stored before the event, so a handler reads the new one, and setting the same
    // value again raises nothing.
    if (std::exchange(value, newValue) != newValue) Changed.Raise(newValue);
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = std::max(newMin, newMax);
    SetValue(value);
}

Vec2 Slider::ScreenPointOf(float someValue) {
    Widget& widget = GetWidget();
    return widget.ScreenPlacement().ToScreen(Vec2(KnobX(someValue, widget.LaidOutSize().x), 0));
}

float Slider::NaturalWidth() {
    return kNaturalWidth;
}

float Slider::HeightFor(float /*width*/) {
    return Theme::kMinButtonSize;
}

void Slider::Draw(Painter& painter, Rect area) {
    const float x = KnobX(value, area.Size().x);
    const Rect track = RectAround({}, {area.Size().x - kTrackHeight, kTrackHeight});
    painter.DrawRounded(track, Theme::kRound, Theme::kTan);
    // The fill ends at the knob's centre, where the knob covers its round end.
    painter.DrawRounded({track.min, {x, track.max.y}}, Theme::kRound, Theme::kGreen);

    // Only one corner is snapped and the size added to it, so the knob does not change size as it
    // moves.
    const Vec2 corner = painter.Snap(Vec2(x, 0) - kKnobSize / 2);
    const Rect knob = Grown({corner, corner + kKnobSize}, finger ? kHeldKnobGrowth : 0);
    painter.DrawShadow(Shifted(knob, {0, -kKnobShadow / 3}), kKnobSize / 2, kKnobShadow, Theme::kShadow);
    painter.DrawRounded(knob, Theme::kRound, Theme::kGreen);
    painter.DrawRounded(Grown(knob, -kKnobRim), Theme::kRound, Theme::kPaper);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    if (finger || !IsInteractable()) return;
    finger = event.finger;
    OnDrag(event);
}

void Slider::OnPointerUp(const PointerEvent& event) {
    // Also turns away a finger that was never accepted, since an empty `finger` equals none.
    if (finger != event.finger) return;
    finger.reset();
    if (!event.cancelled) Announce();
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    Widget& widget = GetWidget();
    // At width 320 the travel is 264, so x = 66 gives 0.75, or 75 between 0 and 100. A finger past
    // the ends gives a share outside 0 to 1, which SetValue clamps.
    const float share = widget.ToLocal(event.position).x / Travel(widget.LaidOutSize().x) + 0.5f;
    SetValue(glm::mix(min, max, share));
}

float Slider::KnobX(float someValue, float width) const {
    // Equal bounds put the knob at the left end instead of dividing by zero.
    const float share = max > min ? (std::clamp(someValue, min, max) - min) / (max - min) : 0;
    return (share - 0.5f) * Travel(width);
}

}  // namespace tallowin
