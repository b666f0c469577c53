/*
 * Wraps a gym machine in the item that the price screen edits, with the store price read and
 * written through callbacks.
 */
#include "game/gym/priced_gym_machine.h"

#include "game/core/localization_manager.h"

namespace tallowin {

PricedItem PricedGymMachine(const GymMachineData& machine) {
    return {.name = LocalizationManager::GetLocalizedString(machine.GetName()),
            .pictured = &machine,
            .unitPrice = machine.usePrice,
            .hasCost = false,
            .marketPrice = machine.marketUsePrice,
            .maxValue = machine.marketUsePrice * GymMachineData::MaxPriceFactor,
            .getPrice = [&machine] { return machine.MyStorePrice(); },
            .setPrice = [&machine](float price) { machine.SetMyStorePrice(price); }};
}

}  // namespace tallowin
