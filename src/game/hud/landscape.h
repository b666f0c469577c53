// A picture-book view of the countryside that fills the window, behind the welcome and between two days.
#pragma once

#include "engine/ui/builders.h"

namespace tallowin {

enum class LandscapeHour { Morning, Night };

// It keeps presses from whatever lies behind it.
void AddLandscape(UiParent parent, LandscapeHour hour);

}  // namespace tallowin
