// The game's button: it dips under a finger, springs back, and only then clicks. Make one with the kit's builders:
// AddConfirmButton<AnimatedButton>(card, "buy", "UI_BUY"). It needs no sound of its own (see ControlClicks).
#pragma once

#include "engine/ui/button.h"

namespace tallowin {

class ScrollView;

class AnimatedButton : public Button {
public:
    // From the finger's lifting to the click.
    static constexpr float kClickDelay = 0.1f;

    // Marks the button that leaves its screen.
    bool _isBackButton = false;

    // Ends the press, with a click unless it turned into a drag.
    void HandleClick();

    void OnCreated() override { _baseButtonScale = Object().LocalScale(); }
    void OnDisabled() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    // Empty by design: the click waits for the animation.
    void OnPointerClick(const PointerEvent& /*event*/) override {}
    // A swipe that starts on a list's button scrolls the list.
    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    bool Covers(Vec2 screenPoint);
    void Rest();

    Ref<ScrollView> _objectScrollRect;
    bool _wasClicked = false;
    bool _isDragging = false;
    Vec3 _baseButtonScale{1};
};

}  // namespace tallowin
