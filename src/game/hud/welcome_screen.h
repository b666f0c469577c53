// The base screen that greets a new player, once.
#pragma once

#include "engine/ui/builders.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

BaseUIScreen& BuildWelcomeScreen(UiParent layer);

}  // namespace tallowin
