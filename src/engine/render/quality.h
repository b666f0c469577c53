// How much the picture may cost. The screens stay sharp at every level.
#pragma once

#include <algorithm>

#include "platform/service.h"

namespace tallowin {

class Quality : public Service<Quality> {
public:
    static constexpr int kLow = 0;
    static constexpr int kHigh = 1;

    int Level() const { return level; }
    void SetLevel(int value) { level = std::clamp(value, kLow, kHigh); }

    // The world's resolution as a share of the screen's.
    float ResolutionScale() const { return level == kHigh ? 1 : kLowResolutionScale; }
    bool HasShadows() const { return level == kHigh; }
    bool HasSmoothing() const { return level == kHigh; }

private:
    static constexpr float kLowResolutionScale = 0.67f;

    int level = kHigh;
};

}  // namespace tallowin
