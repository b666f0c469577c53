// The wall clock as the content server counts it.
#pragma once

#include <limits>
#include <utility>

#include "engine/scene/time.h"

namespace tallowin {

struct TimeUtils {
    // Whole seconds since 1970; the lowest int when they do not fit one.
    static int NowSeconds() {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Time::WallNow().time_since_epoch());
        return std::in_range<int>(seconds.count()) ? static_cast<int>(seconds.count())
                                                   : std::numeric_limits<int>::min();
    }
};

}  // namespace tallowin
