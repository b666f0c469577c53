// A named point on a client's body where a gym accessory is held or worn.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace tallowin {

class StoreClientGymMachineAccessoryJoint : public Component {
public:
    std::string Id;
    Ref<SceneObject> Joint;
};

}  // namespace tallowin
