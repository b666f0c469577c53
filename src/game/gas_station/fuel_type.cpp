/*
 * Gives pump upgrades their shop texts and decides whether one may be bought.
 */
#include "game/gas_station/fuel_type.h"

#include <algorithm>

#include "game/core/localization_manager.h"
#include "game/gas_station/fuel_supply.h"
#include "game/save/data_saver.h"
#include "platform/log.h"

namespace tallowin {

// Level counts from 0 but is shown from 1, so Level 0 ends in "1".
std::string GasPumpUpgrade::GetName() const {
    const std::string fuelName = fuelType ? fuelType->LocalizedName() : std::string();
    return fmt::format("{}: {} {}", LocalizationManager::GetLocalizedString("UI_GAS_PUMP_UPGRADE_TITLE"), fuelName,
                       Level + 1);
}

std::string GasPumpUpgrade::GetDescription() const {
    return LocalizationManager::GetLocalizedString("UI_GAS_PUMP_UPGRADE_DESC");
}

// Every condition must hold. An empty requirement list passes, while a null entry in one counts as
// not unlocked.
bool GasPumpUpgrade::IsAvailableToBuy() const {
    const auto unlocked = [](const auto* each) { return each && each->IsUnlocked(); };
    return DataSaver::Instance().GetStoreLevel() >= RequiredStoreLevel &&
           std::ranges::all_of(requiredFuelSupplyLicenses, unlocked) &&
           std::ranges::all_of(requiredGasPumpUpgrades, unlocked);
}

}  // namespace tallowin
