// A bar or a dial that shows how far something has come.
#pragma once

#include <algorithm>

#include "engine/ui/image.h"

namespace tallowin {

class ProgressBar : public Component {
public:
    // Makes the image one.
    static ProgressBar& On(Image& fill) {
        auto& bar = fill.Object().Add<ProgressBar>();
        bar.ImageFill = fill;
        bar.UpdateValue(0);
        return bar;
    }

    Ref<Image> ImageFill;

    void UpdateValue(float fraction) { ImageFill->fillAmount = std::clamp(fraction, 0.0f, 1.0f); }
};

}  // namespace tallowin
