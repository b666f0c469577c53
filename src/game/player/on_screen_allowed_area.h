// Where on the screen a drag may begin.
#pragma once

#include "engine/scene/screen.h"

namespace tallowin {

enum class OnScreenAllowedArea { WholeScreen, LeftSide, RightSide };

struct OnScreenAllowedAreaUtility {
    // The very middle belongs to neither side.
    static bool IsScreenPointInAllowedArea(OnScreenAllowedArea area, Vec2 point) {
        const float middle = static_cast<float>(Screen::Width()) / 2;
        if (area == OnScreenAllowedArea::LeftSide) return point.x < middle;
        if (area == OnScreenAllowedArea::RightSide) return point.x > middle;
        return true;
    }
};

}  // namespace tallowin
