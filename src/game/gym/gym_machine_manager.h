// Knows the gym machines that the licences list, by product id. No licence of them is ever bought.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/scene/event.h"
#include "game/core/singleton.h"
#include "game/gym/gym_machine_data.h"

namespace tallowin {

class PlayerToolPickup;

class GymMachineManager : public Singleton<GymMachineManager> {
public:
    Event<const GymMachineLicenseData&> OnNewLicenseBought;

    // What the catalogue of the gym holds; the lists below point into these. Filled before the manager is created.
    std::deque<GymMachineTypeData> types;
    std::deque<GymMachineData> machines;
    std::deque<GymMachineLicenseData> licenses;
    std::vector<const GymMachineLicenseData*> LicensedGymMachines;
    std::map<int, const GymMachineData*> GymMachinesMap;
    // The stands of the wrench and the spray, which the player manager takes over when this is created.
    std::vector<Ref<PlayerToolPickup>> toolStands;

    void UnlockLicense(const GymMachineLicenseData& license);
    // Of every licence, in order.
    std::vector<const GymMachineData*> GetAllGymMachines() const;
    std::vector<const GymMachineData*> LoadAllProducts() const { return GetAllGymMachines(); }
    // Null for an id that no licence lists.
    const GymMachineData* Find(int productId) const;

    void OnCreated() override;
};

}  // namespace tallowin
