/*
 * Answers presses with a short change of scale and an event: pressing shrinks the widget, letting
 * go springs it back, and Click raises Clicked if the button may act.
 */
#include "engine/ui/button.h"

namespace tallowin {
namespace {

constexpr float kPressedScale = 0.92f;
constexpr float kDipTime = 0.05f;
constexpr float kRiseTime = 0.2f;

}  // namespace

void Button::Click() {
    if (!IsInteractable() || !GetWidget().AcceptsInput()) return;
    Announce();
    Clicked.Raise();
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    if (IsInteractable()) ScaleTo(kPressedScale, kDipTime, Ease::OutQuad);
}

void Button::OnPointerUp(const PointerEvent& event) {
    // Even a tap too quick for the dip to show is answered.
    if (IsInteractable() && !event.cancelled) GetWidget().flourish.scale = kPressedScale;
    ScaleTo(1, kRiseTime, Ease::OutBack);
}

void Button::ScaleTo(float scale, float duration, Ease ease) {
    Widget& widget = GetWidget();
    // The running tween ends first, or two would write the same scale. The new one starts from the
    // scale reached so far.
    motion.Kill();
    motion = Tween::Value(widget, widget.flourish.scale, scale, duration,
                          [&widget](float value) { widget.flourish.scale = value; });
    motion.SetEase(ease).SetUnscaled();
}

}  // namespace tallowin
