/*
 * Keeps the scroll position in one number, `pulled`, and derives the content's shift and the bar
 * from it. While a finger drags, OnDrag moves it directly and FrameTick measures the finger's
 * speed. After the release, or on a wheel notch, Glide moves it on each tick until it is slow and
 * within its ends. `finger` and `gliding` say which of the two is in charge; with neither, ticking
 * stops until StartMoving.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"
#include "engine/ui/theme.h"

namespace tallowin {
namespace {

// Rates at which a quantity dies away, per second.
constexpr float kFriction = 3;
constexpr float kFrictionBeyondEnd = 28;
constexpr float kSpring = 13;
constexpr float kWheelEasing = 20;
constexpr float kSpeedMemory = 25;

// Units, and units per second.
constexpr float kLongestPull = 160;
constexpr float kWheelStep = 110;
constexpr float kRestDistance = 0.5f;
constexpr float kRestSpeed = 15;
constexpr float kFlightSpeed = 150;
constexpr float kTopSpeed = 5000;

constexpr float kBarWidth = 6;
constexpr float kBarInset = 3;
constexpr float kBarEndInset = 12;
constexpr float kShortestBar = 40;
constexpr Color kBarColor = Theme::kSoftInk.WithAlpha(0.55f);

// The share of a quantity left after that time. Being exponential, it gives the same result for
// one long frame as for several short ones.
float Left(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

float ScrollView::Offset() {
    const float within = std::clamp(pulled, 0.0f, Range());
    // At rest it simply follows content that has shrunk.
    if (!IsMoving()) return within;
    const float beyond = pulled - within;
    // Follows at half the pull at first and never quite reaches kLongestPull: 160 units beyond the
    // end show as 160 * 160 / (160 + 320), about 53.
    return within + beyond * kLongestPull / (std::abs(beyond) + 2 * kLongestPull);
}

float ScrollView::Range() {
    if (!content) return 0;
    return std::max(content->LaidOutSize()[axis] - GetWidget().LaidOutSize()[axis], 0.0f);
}

void ScrollView::ScrollTo(float units) {
    // Only the start is clamped here. Offset holds the far end while at rest, so a position set
    // before the content has grown is not lost.
    pulled = std::max(units, 0.0f);
    speed = 0;
    wheelLeft = 0;
    gliding = false;
}

void ScrollView::FrameTick() {
    const float seconds = Time::UnscaledDelta();
    if (finger) {
        // No time has passed to divide by; the distance stays in draggedThisFrame for the next
        // tick.
        if (seconds <= 0) return;
        const float fingerSpeed = std::exchange(draggedThisFrame, 0.0f) / seconds;
        // An average that favours recent frames: after 0.016 s the old speed still weighs about
        // 0.67. A finger that pauses before it lifts therefore flings little.
        speed = std::clamp(glm::mix(fingerSpeed, speed, Left(kSpeedMemory, seconds)), -kTopSpeed, kTopSpeed);
    } else if (gliding) {
        Glide(seconds);
    } else {
        SetFrameTicking(false);
    }
}

void ScrollView::OnPointerDown(const PointerEvent& /*event*/) {
    speed = 0;
    wheelLeft = 0;
}

bool ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (finger) return false;
    // Has to come before `finger` is set, or IsMoving would be true and the stale excess would
    // stay.
    StartMoving();
    finger = event.finger;
    speed = 0;
    wheelLeft = 0;
    draggedThisFrame = 0;
    return true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (finger != event.finger) return;
    const float distance = (axis == kVertical ? event.delta.y : -event.delta.x) / Canvas::PixelsPerUnit();
    pulled += distance;
    draggedThisFrame += distance;
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (finger != event.finger) return;
    finger.reset();
    // ScrollTo may have cleared this during the drag; without it the list would not spring back.
    gliding = true;
    if (event.cancelled) speed = 0;
}

bool ScrollView::OnWheel(float notches) {
    if (Range() <= 0) return false;
    if (finger) return true;
    StartMoving();
    speed = 0;
    // Counts from where earlier notches will end, and clamps that target. With `pulled` 100 and 50
    // still to go, one notch away from the user aims for 40, so wheelLeft becomes -60.
    wheelLeft = std::clamp(pulled + wheelLeft - notches * kWheelStep, 0.0f, Range()) - pulled;
    return true;
}

bool ScrollView::InterceptsPresses() const {
    return finger || (gliding && std::abs(speed) > kFlightSpeed);
}

Vec2 ScrollView::ContentShift() {
    // By whole pixels, so that the entries do not shiver against one another.
    const float offset = std::round(Offset() * Canvas::PixelsPerUnit()) / Canvas::PixelsPerUnit();
    return axis == kVertical ? Vec2(0, offset) : Vec2(-offset, 0);
}

void ScrollView::DrawOverChildren(Painter& painter, Rect area) {
    const float range = Range();
    if (range < 1) return;
    const float window = area.Size()[axis];
    const float track = window - 2 * kBarEndInset;
    // The bar fills as much of its track as the window does of the content: a window and a range
    // of 600 each give a track of 576 and a bar of 288.
    const float length = std::min(std::max(track * window / (window + range), kShortestBar), track);
    const float start = kBarEndInset + (track - length) * std::clamp(Offset() / range, 0.0f, 1.0f);

    const Vec2 corner =
        axis == kVertical ? area.max - Vec2(kBarInset + kBarWidth, start + length) : area.min + Vec2(start, kBarInset);
    const Vec2 size = axis == kVertical ? Vec2(kBarWidth, length) : Vec2(length, kBarWidth);
    painter.DrawRounded({corner, corner + size}, Theme::kRound, kBarColor);
}

float ScrollView::Overshoot() {
    return pulled - std::clamp(pulled, 0.0f, Range());
}

void ScrollView::StartMoving() {
    // Content that shrank at rest leaves `pulled` too far on, hidden by Offset. Dropping the
    // excess keeps it from showing as a sudden overshoot.
    if (!IsMoving()) pulled -= Overshoot();
    gliding = true;
    SetFrameTicking(true);
}

void ScrollView::Glide(float seconds) {
    const float wheeled = wheelLeft * (1 - Left(kWheelEasing, seconds));
    wheelLeft -= wheeled;
    pulled += speed * seconds + wheeled;

    const float beyond = Overshoot();
    speed *= Left(beyond == 0 ? kFriction : kFrictionBeyondEnd, seconds);
    // Takes back part of the overshoot measured before this step, so the spring works even when
    // the speed is zero.
    pulled -= beyond * (1 - Left(kSpring, seconds));

    if (std::abs(speed) < kRestSpeed && std::abs(beyond) + std::abs(wheelLeft) < kRestDistance) {
        // ScrollTo guards only the start, hence the min. It also clears `gliding`, so the next
        // tick ends the ticking.
        ScrollTo(std::min(pulled + wheelLeft, Range()));
    }
}

}  // namespace tallowin
