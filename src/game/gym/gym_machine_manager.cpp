/*
 * Gathers the licensed gym machines into a lookup by product id and hands the tool stands to the
 * player manager. Both happen in OnCreated, so the licences and stands must be filled in before it
 * runs.
 */
#include "game/gym/gym_machine_manager.h"

#include "game/player/player_manager.h"
#include "game/player/tools/player_tool_pickup.h"

namespace tallowin {

void GymMachineLicenseData::Unlock() const {
    GymMachineManager::Instance().UnlockLicense(*this);
}

void GymMachineManager::OnCreated() {
    Singleton::OnCreated();
    // The first machine listed under an id is kept; a later one with the same id is ignored.
    for (const GymMachineData* machine : GetAllGymMachines()) GymMachinesMap.try_emplace(machine->productId, machine);
    std::vector<Ref<PlayerToolPickup>>& stands = PlayerManager::Instance().playerToolPickups;
    stands.insert(stands.end(), toolStands.begin(), toolStands.end());
}

void GymMachineManager::UnlockLicense(const GymMachineLicenseData& license) {
    license.SetUnlocked();
    // The shop has no list of gym machines to refresh.
    OnNewLicenseBought.Raise(license);
}

std::vector<const GymMachineData*> GymMachineManager::GetAllGymMachines() const {
    std::vector<const GymMachineData*> machines;
    for (const GymMachineLicenseData* license : LicensedGymMachines) {
        for (const GeneralProduct* product : license->licensedProducts) {
            // The cast is unchecked, so a gym licence may list nothing but gym machines.
            machines.push_back(static_cast<const GymMachineData*>(product));
        }
    }
    return machines;
}

const GymMachineData* GymMachineManager::Find(int productId) const {
    // Finds nothing until OnCreated has filled the map.
    const auto found = GymMachinesMap.find(productId);
    return found == GymMachinesMap.end() ? nullptr : found->second;
}

}  // namespace tallowin
