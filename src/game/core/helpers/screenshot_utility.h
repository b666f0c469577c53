// Marks a viewpoint for publicity pictures. It has no behaviour in the game, by design.
#pragma once

#include "engine/scene/component.h"

namespace tallowin {

class ScreenshotUtility : public Component {};

}  // namespace tallowin
