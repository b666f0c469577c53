// What the built-in ad providers show in place of a video: a card of our own, on which a horse trots to a carrot while
// a few seconds count down. The game stands still behind it. It can be closed at any time, and closes by itself shortly
// after the end.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace tallowin {

class Image;
class Label;
class View;

class HouseCard final : public Component {
public:
    // Seconds in focus, whatever the time scale.
    static constexpr float kLength = 5;
    static constexpr float kThanksTime = 1.2f;

    Ref<View> view;
    Ref<Label> headline;
    Ref<Label> slogan;
    Ref<Label> status;
    Ref<Label> countdown;
    Ref<Image> dial;
    Ref<SceneObject> horse;
    Ref<Label> treat;
    // How far to the left the horse goes, in units.
    float trotLength = 0;

    Event<> ReachedEnd;

    // While it is not showing. `onClosed` comes on a later frame, with whether the card was watched to its end.
    void Show(bool rewarded, std::function<void(bool watched)> whenClosed);
    void Close();
    bool IsShowing() const { return showing; }

    void LateTick() override;

private:
    void HoldGame();
    void Animate();
    void Thank();

    std::function<void(bool)> onClosed;
    bool showing = false;
    bool watched = false;
    float elapsed = 0;
    float timeScaleToRestore = 1;
    int timesShown = 0;
};

}  // namespace tallowin
