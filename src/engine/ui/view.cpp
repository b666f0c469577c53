/*
 * Runs a view through its four states. Enter makes each change of state: it applies the new look
 * and only then raises the matching event. FrameTick moves progress between 0 and 1, and Apply
 * turns it into fade, scale and shift. Both directions share progress, so a hide begun half way
 * through a show takes half of hideTime.
 */
#include "engine/ui/view.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/tween/ease.h"

namespace tallowin {
namespace {

constexpr float kPopFromScale = 0.8f;
constexpr float kSlideDistance = 120;

Vec2 SlideDirection(Transition transition) {
    switch (transition) {
        case Transition::SlideFromLeft: return {-1, 0};
        case Transition::SlideFromRight: return {1, 0};
        case Transition::SlideFromTop: return {0, 1};
        case Transition::SlideFromBottom: return {0, -1};
        default: return {};
    }
}

}  // namespace

void View::Show() {
    if (!IsVisible()) Enter(ViewState::Showing);
}

void View::Hide() {
    if (IsVisible()) Enter(ViewState::Hiding);
    // Nothing would finish the animation on an inactive object.
    if (state == ViewState::Hiding && !IsLive()) Enter(ViewState::Hidden);
}

void View::ShowInstantly() {
    Show();
    // A listener to ShowStarted may have called Hide by now. Testing the state again lets that
    // stand.
    if (state == ViewState::Showing) Enter(ViewState::Visible);
}

void View::HideInstantly() {
    Hide();
    if (state == ViewState::Hiding) Enter(ViewState::Hidden);
}

void View::FrameTick() {
    // A duration of 0 gives a full step, which ends the animation on its first tick.
    const auto step = [](float duration) { return duration > 0 ? Time::UnscaledDelta() / duration : 1; };
    if (state == ViewState::Showing) {
        progress += step(showTime);
        if (progress >= 1) return Enter(ViewState::Visible);
    } else if (state == ViewState::Hiding) {
        progress -= step(hideTime);
        if (progress <= 0) return Enter(ViewState::Hidden);
    }
    Apply();
}

void View::Enter(ViewState next) {
    state = next;
    if (state == ViewState::Visible) progress = 1;
    if (state == ViewState::Hidden) progress = 0;
    Apply();
    // Raised last, since a listener may call Show or Hide and so come back into Enter.
    switch (next) {
        case ViewState::Showing: return ShowStarted.Raise();
        case ViewState::Visible: return Shown.Raise();
        case ViewState::Hiding: return HideStarted.Raise();
        case ViewState::Hidden: return Hidden.Raise();
    }
}

void View::Apply() {
    SetFrameTicking(state == ViewState::Showing || state == ViewState::Hiding);
    Widget& widget = GetWidget();
    widget.SetHidden(state == ViewState::Hidden);
    widget.leaving = state == ViewState::Hiding;
    widget.flourish.alpha = Evaluate(Ease::OutQuad, progress);

    Widget::Flourish& moved = body ? body->flourish : widget.flourish;
    if (transition == Transition::Pop) {
        // OutBack overshoots, so the scale passes 1 on its way from 0.8. The end is set to exactly
        // 1.
        moved.scale = progress < 1 ? glm::mix(kPopFromScale, 1.0f, Evaluate(Ease::OutBack, progress)) : 1;
    }
    // Fade and Pop have no direction, which leaves their shift at zero.
    moved.shift = SlideDirection(transition) * kSlideDistance * (1 - Evaluate(Ease::OutCubic, progress));
}

}  // namespace tallowin
