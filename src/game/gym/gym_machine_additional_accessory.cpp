/*
 * Hangs a machine's accessory on a matching joint of the shopper and afterwards returns it to the
 * resting place recorded on the first frame.
 */
#include "game/gym/gym_machine_additional_accessory.h"

#include "game/clients/store_client.h"
#include "game/gym/store_client_gym_machine_accessory_joint.h"

namespace tallowin {

void GymMachineAdditionalAccessory::OnFirstFrame() {
    defaultParent = accessory->Parent();
    defaultPosition = accessory->LocalPosition();
    defaultRotation = accessory->LocalRotation();
}

bool GymMachineAdditionalAccessory::TryEquipOnClient(StoreClient& storeClient) {
    for (const Ref<StoreClientGymMachineAccessoryJoint>& joint : storeClient.GymMachineAccessoryJoints) {
        // Empty references are passed over and the first joint with the right id is taken; without
        // one the accessory stays where it is.
        if (!joint || joint->Id != requiredJointId) continue;
        EquipOnJoint(*joint);
        return true;
    }
    return false;
}

void GymMachineAdditionalAccessory::EquipOnJoint(StoreClientGymMachineAccessoryJoint& joint) {
    // The parent comes first, because both offsets are relative to the joint.
    accessory->SetParent(joint.Joint);
    accessory->SetLocalPosition(positionOffset);
    accessory->SetLocalEuler(rotationOffset);
}

void GymMachineAdditionalAccessory::Unequip() {
    accessory->SetParent(defaultParent);
    accessory->SetLocalPosition(defaultPosition);
    accessory->SetLocalRotation(defaultRotation);
}

}  // namespace tallowin
