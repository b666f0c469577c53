// The curtain between two days. It is shown only for a moment, so it drops quickly and lifts slowly.
#pragma once

#include "engine/ui/builders.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

class DayEndScreen : public BaseUIScreen {};

DayEndScreen& BuildDayEndScreen(UiParent layer);

}  // namespace tallowin
