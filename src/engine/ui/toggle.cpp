/*
 * Switches toggles on and off and slides their look between the two states. SetOn changes the
 * state at once, while FrameTick lets the shown share catch up with it. In a group, the toggle
 * that goes on switches the others off before it raises its own Changed, and the group's Changed
 * comes last.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/tween/ease.h"

namespace tallowin {
namespace {

constexpr float kSwitchTime = 0.14f;

}  // namespace

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) == value) return;
    if (GetWidget().IsShown()) {
        SetFrameTicking(true);
    } else {
        ShowShare(on ? 1 : 0);
    }
    if (value && group) group->SwitchOffAllBut(*this);
    Changed.Raise(value);
    if (value && group) group->Changed.Raise(group->SelectedIndex());
}

void Toggle::OnEnabled() {
    Element::OnEnabled();
    ShowShare(on ? 1 : 0);
}

void Toggle::FrameTick() {
    const float goal = on ? 1 : 0;
    const float step = Time::UnscaledDelta() / kSwitchTime;
    // Clamping the goal to one step either side lands exactly on it, so the test below can end the
    // ticking: from 0.9 with a step of 0.25, the goal 1 lies within 0.65 to 1.15.
    ShowShare(std::clamp(goal, shownShare - step, shownShare + step));
    if (shownShare == goal) SetFrameTicking(false);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (!IsInteractable() || (on && group)) return;
    Announce();
    SetOn(!on);
}

void Toggle::ShowShare(float share) {
    shownShare = share;
    if (look) look(Evaluate(Ease::InOutQuad, share));
}

void ToggleGroup::Add(Toggle& toggle) {
    toggle.SetOn(toggles.empty());
    toggle.group = this;
    toggles.emplace_back(toggle);
}

int ToggleGroup::SelectedIndex() const {
    const auto selected = std::ranges::find_if(toggles, [](const Ref<Toggle>& each) { return each && each->IsOn(); });
    return selected == toggles.end() ? -1 : static_cast<int>(selected - toggles.begin());
}

void ToggleGroup::Select(int index) {
    if (index >= 0 && index < std::ssize(toggles) && toggles[index]) toggles[index]->SetOn(true);
}

void ToggleGroup::SwitchOffAllBut(const Toggle& chosen) {
    // Walks a copy, as a listener to Changed may add a toggle and so move the vector's storage.
    for (const Ref<Toggle>& each : std::vector(toggles)) {
        if (each && each.Get() != &chosen) each->SetOn(false);
    }
}

}  // namespace tallowin
