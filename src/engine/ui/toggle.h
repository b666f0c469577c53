// A control that is on or off, and a group of them of which exactly one is on.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/event.h"
#include "engine/ui/control.h"
#include "engine/ui/element.h"

namespace tallowin {

class ToggleGroup;

class Toggle final : public Element<Toggle, Control> {
public:
    // With the new value, whether the player or the game changed it.
    Event<bool> Changed;
    // Shows the state, from 0 (off) to 1 (on); called for each frame of the way between.
    std::function<void(float)> look;

    bool IsOn() const { return on; }
    // Switching one of a group on switches the others off.
    void SetOn(bool value);

    void OnEnabled() override;
    void FrameTick() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    friend class ToggleGroup;

    void ShowShare(float share);

    Ref<ToggleGroup> group;
    bool on = false;
    float shownShare = 0;
};

class ToggleGroup : public Component {
public:
    // With the index of the toggle that is now on.
    Event<int> Changed;

    // The first to be added starts on.
    void Add(Toggle& toggle);
    const std::vector<Ref<Toggle>>& Toggles() const { return toggles; }
    // -1 while none is on.
    int SelectedIndex() const;
    // An index that names no toggle changes nothing.
    void Select(int index);

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle& chosen);

    std::vector<Ref<Toggle>> toggles;
};

}  // namespace tallowin
