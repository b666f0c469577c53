// The store's level on the HUD, and the way to the next one.
#pragma once

#include "engine/ui/builders.h"
#include "game/hud/progress_bar.h"

namespace tallowin {

class StoreLevelView : public Component {
public:
    Ref<Label> label;
    Ref<ProgressBar> progress;

    // `level` is the number to show.
    void UpdateValue(int level, float fraction);

    void OnFirstFrame() override;

private:
    void ShowLevel();

    int lastLevel = 1;
};

StoreLevelView& BuildStoreLevelView(UiParent parent);

}  // namespace tallowin
