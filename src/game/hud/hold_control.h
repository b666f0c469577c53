// The ring round the aim that fills during a long press.
#pragma once

#include "engine/ui/builders.h"
#include "game/hud/progress_bar.h"

namespace tallowin {

class HoldControl : public Component {
public:
    Ref<ProgressBar> progress;

    void StartHold();
    void UpdateVal(float value) { progress->UpdateValue(value); }
    void EndHold() { Object().Get<View>().Hide(); }
    bool IsVisible() const { return Object().Get<View>().IsVisible(); }
};

HoldControl& BuildHoldControl(UiParent parent);

}  // namespace tallowin
