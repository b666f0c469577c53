// Shows the on-screen controls of the chosen way of looking: two sticks, or one stick and the look area.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

class PlayerControllersUI : public Component {
public:
    Ref<SceneObject> standardControllersGroup;
    Ref<SceneObject> alternativeControllersGroup;

    // Shows the current type's group while the player is enabled, and neither otherwise.
    void OnPlayerObjectStateChanged(bool playerEnabled);

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void OnControllerTypeChanged(bool alternative);
};

}  // namespace tallowin
