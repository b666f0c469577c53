// A part of the screen that comes and goes with an animation, on unscaled time. It starts hidden. A hidden view takes
// no room, draws nothing and catches nothing, while its object stays active; one on its way out takes no input either.
#pragma once

#include "engine/scene/event.h"
#include "engine/ui/element.h"

namespace tallowin {

enum class ViewState { Hidden, Showing, Visible, Hiding };
// Each of them fades as well.
enum class Transition { Fade, Pop, SlideFromLeft, SlideFromRight, SlideFromTop, SlideFromBottom };

class View final : public Element<View> {
public:
    explicit View(Transition transition = Transition::Fade) : transition(transition) {}

    Transition transition;
    float showTime = 0.22f;
    float hideTime = 0.14f;
    // What pops or slides while the whole view fades: a card over its backdrop. The view itself when unset.
    Ref<Widget> body;

    Event<> ShowStarted;
    Event<> Shown;
    Event<> HideStarted;
    Event<> Hidden;

    // Either turns a running animation round where it is.
    void Show();
    void Hide();
    void ShowInstantly();
    void HideInstantly();

    ViewState State() const { return state; }
    // Showing or visible.
    bool IsVisible() const { return state == ViewState::Showing || state == ViewState::Visible; }

    void OnCreated() override { Apply(); }
    void FrameTick() override;

private:
    void Enter(ViewState next);
    void Apply();

    ViewState state = ViewState::Hidden;
    float progress = 0;  // From hidden to visible.
};

}  // namespace tallowin
