// The on-screen controls for walking and looking.
#pragma once

#include "engine/ui/view.h"

namespace tallowin {

// A full-screen view, hidden at first. Build it before the other screens, so that it lies under them. Each of its two
// groups has a `move_area`; beside it is `look_stick_area` in "standard_controls", `look_area` in
// "alternative_controls".
View& BuildControls(SceneObject& canvas);

}  // namespace tallowin
