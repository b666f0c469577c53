// A knob on a track, for a number between two bounds. It follows the first finger that presses it.
#pragma once

#include <optional>

#include "engine/scene/event.h"
#include "engine/ui/control.h"
#include "engine/ui/element.h"

namespace tallowin {

class Slider final : public Element<Slider, Control>, public Graphic {
public:
    // With the new value, whether the player or the game changed it.
    Event<float> Changed;

    // Every value from now on is rounded.
    bool wholeNumbers = false;

    float Value() const { return value; }
    float Min() const { return min; }
    float Max() const { return max; }
    // Both keep the value within the bounds.
    void SetValue(float newValue);
    void SetRange(float newMin, float newMax);

    // Where on the screen a press gives that value.
    Vec2 ScreenPointOf(float someValue);

    float NaturalWidth() override;
    float HeightFor(float width) override;
    void Draw(Painter& painter, Rect area) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool OnBeginDrag(const PointerEvent& event) override { return finger == event.finger; }
    void OnDrag(const PointerEvent& event) override;

private:
    // From the widget's centre, in units.
    float KnobX(float someValue, float width) const;

    float min = 0;
    float max = 1;
    float value = 0;
    std::optional<FingerId> finger;
};

}  // namespace tallowin
