// Puts the store's services together from data/services.json, with the workers that they hire and their two screens.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

class MainUIManager;

// Workers come from, and go home to, the ends of the lot's pavement.
void BuildStoreServices(SceneObject& managers, SceneObject& lot);
// The shop screen's services tab, and the hiring screen over it.
void BuildServiceScreens(MainUIManager& screens);

}  // namespace tallowin
