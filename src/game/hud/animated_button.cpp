/*
 * Turns a press into a short animation whose end makes the click. Pointer down shrinks the button;
 * pointer up either takes the press back through Rest or starts the spring, and HandleClick runs
 * when that completes. Meanwhile _wasClicked shuts out further presses, and _isDragging marks a
 * press that has become a list's scroll, whose click is dropped.
 */
#include "game/hud/animated_button.h"

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace tallowin {
namespace {

constexpr float kPressedScale = 0.75f;
// Half the delay for each of the two steps on release: 0.05 s to grow back and 0.05 s to punch,
// 0.1 s in all.
constexpr float kStepTime = AnimatedButton::kClickDelay / 2;
constexpr float kPunch = 0.15f;

}  // namespace

void AnimatedButton::HandleClick() {
    // Both flags are cleared before Click, so its handler finds the button ready for the next
    // press.
    _wasClicked = false;
    if (!std::exchange(_isDragging, false)) Click();
}

void AnimatedButton::OnDisabled() {
    Button::OnDisabled();
    // If _wasClicked stayed set, the button would ignore every press after it is enabled again.
    Rest();
}

void AnimatedButton::OnPointerDown(const PointerEvent& /*event*/) {
    if (_wasClicked || !IsInteractable()) return;
    _isDragging = false;
    Tween::Scale(*this, _baseButtonScale * kPressedScale, kStepTime).SetUnscaled();
}

void AnimatedButton::OnPointerUp(const PointerEvent& event) {
    if (_wasClicked) return;
    // Sliding off is how a player takes a press back.
    if (event.cancelled || !IsInteractable() || !Covers(event.position)) return Rest();

    _wasClicked = true;
    Tween::KillAll(*this);
    Sequence(*this)
        .Append(Tween::Scale(*this, _baseButtonScale, kStepTime))
        .Append(Tween::PunchScale(*this, Vec3(kPunch), kStepTime))
        .SetUnscaled()
        .OnComplete([this] { HandleClick(); });
}

bool AnimatedButton::OnBeginDrag(const PointerEvent& event) {
    ScrollView* list = Object().Parent()->FindInParents<ScrollView>();
    // With no list above, or one that declines the drag, the press remains an ordinary click.
    if (!list || !list->OnBeginDrag(event)) return false;
    _objectScrollRect = list;
    _isDragging = true;
    return true;
}

void AnimatedButton::OnDrag(const PointerEvent& event) {
    if (_objectScrollRect) _objectScrollRect->OnDrag(event);
}

void AnimatedButton::OnEndDrag(const PointerEvent& event) {
    if (const Ref<ScrollView> list = std::exchange(_objectScrollRect, nullptr)) list->OnEndDrag(event);
}

// At its full size: a pressed button has shrunk away from a finger near its edge.
bool AnimatedButton::Covers(Vec2 screenPoint) {
    Widget& widget = GetWidget();
    const Rect shown = widget.ScreenRect();
    // A button laid out 200 pixels wide is drawn 150 wide at a scale of 0.75; the larger size,
    // 200, is tested round the same centre.
    const Vec2 size = glm::max(shown.Size(), widget.LaidOutSize() * Canvas::PixelsPerUnit());
    return RectAround(shown.Centre(), size).Contains(screenPoint);
}

void AnimatedButton::Rest() {
    Tween::KillAll(*this);
    Object().SetLocalScale(_baseButtonScale);
    _wasClicked = false;
    _isDragging = false;
}

}  // namespace tallowin
