// Something of a machine that a training shopper holds or wears, such as a dumbbell, and puts back afterwards.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace tallowin {

class StoreClient;
class StoreClientGymMachineAccessoryJoint;

class GymMachineAdditionalAccessory : public Component {
public:
    Ref<SceneObject> accessory;
    // Which of the shopper's joints takes it.
    std::string requiredJointId;
    Vec3 positionOffset;
    // Euler degrees.
    Vec3 rotationOffset;

    // False when the shopper has no such joint.
    bool TryEquipOnClient(StoreClient& storeClient);
    void Unequip();

    void OnFirstFrame() override;

private:
    void EquipOnJoint(StoreClientGymMachineAccessoryJoint& joint);

    Ref<SceneObject> defaultParent;
    Vec3 defaultPosition;
    Quat defaultRotation;
};

}  // namespace tallowin
