// A trigger that switches another object on or off when something enters it.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

class ObjectSwitch : public Component {
public:
    Ref<SceneObject> ObjectToSwitch;
    bool TurnObject = false;

    void OnTriggerEnter(Collider& /*other*/) override { ObjectToSwitch->SetActive(TurnObject); }
};

}  // namespace tallowin
