// Dips under a finger and clicks when it is let go. A button with another feel overrides the pointer hooks and calls
// Click itself.
#pragma once

#include "engine/scene/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/control.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace tallowin {

class Button : public Element<Button, Control> {
public:
    Event<> Clicked;

    // What its builder put on it, if anything.
    Ref<Label> label;
    Ref<Image> icon;

    // Subscribes to Clicked, and chains.
    template <class Owner, class Handler>
    Button& OnClick(Owner& owner, Handler handler) {
        Clicked.Subscribe(owner, std::move(handler));
        return *this;
    }

    // Raises Clicked, unless the button is switched off or its view has begun to go.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& /*event*/) override { Click(); }

private:
    void ScaleTo(float scale, float duration, Ease ease);

    Tween motion;
};

}  // namespace tallowin
