// What the catalogue knows of a gym machine: its kind, the trainings that shoppers do on it, and the price of one use.
#pragma once

#include <string>
#include <vector>

#include "game/catalogue/furniture_data.h"
#include "game/catalogue/license_data.h"

namespace tallowin {

// Names one kind of machine; shoppers want kinds, not particular machines.
struct GymMachineTypeData {
    std::string id;
};

struct GymMachineTrainingTypeData {
    // Of the shopper's clips, in ClientModel's order.
    int npcAnimationIndex = 0;
    float trainingTime = 10;
};

struct ProductProducerData {
    // A text key.
    std::string name;
};

class GymMachineData : public FurnitureData {
public:
    static constexpr float MaxPriceFactor = 1.5f;

    const GymMachineTypeData* gymMachineType = nullptr;
    std::vector<GymMachineTrainingTypeData> trainingTypesData;
    // What a shopper pays for one use.
    float usePrice = 2;
    ProductProducerData producerData;
    float marketUsePrice = 2.99f;
    float premiumPriceFactor = 1.01f;
    float extraPremiumPriceChangePriceMultiplier = 1;
    // Set by the gym machine manager.
    const LicenseData* License = nullptr;

    const std::string& GetProducerName() const { return producerData.name; }
    bool IsUnlocked() const override { return License ? License->IsUnlocked() : GeneralProduct::IsUnlocked(); }
    float MyStorePrice() const { return usePrice; }
    // Empty by design: the use price is fixed, whatever the price screen chose.
    void SetMyStorePrice(float /*price*/) const {}
};

// Gym equipment licences never unlock: the shop lists them for nothing.
class GymMachineLicenseData : public LicenseData {
public:
    GymMachineLicenseData() { nameLocalizationKey = "UI_EQUIPMENT_LICENSE"; }

    bool IsUnlocked() const override { return false; }
    // Empty by design: nothing of a gym licence is saved.
    void SetUnlocked() const override {}
    void Unlock() const override;
    std::string GetName() const override { return "UI_EQUIPMENT_LICENSE"; }
};

}  // namespace tallowin
