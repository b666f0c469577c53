/*
 * Judges a stable upgrade by comparing its id with the stable level in the save, which is the id
 * of the highest one owned.
 */
#include "game/catalogue/stable_upgrade_data.h"

#include <fmt/format.h>

#include "game/core/localization_manager.h"
#include "game/save/data_saver.h"

namespace tallowin {

std::string StableUpgradeData::GetName() const {
    return fmt::format("{} {}", LocalizationManager::GetLocalizedString("UI_STABLE_UPGRADE"), id + 1);
}

bool StableUpgradeData::IsUnlocked() const {
    // At level 1, upgrades 0 and 1 are owned.
    return DataSaver::Instance().GetHorseStableLevel() >= id;
}

bool StableUpgradeData::HasEnoughLevel() const {
    return DataSaver::Instance().GetStoreLevel() >= requiredStoreLevel;
}

bool StableUpgradeData::IsPrevUpgradeOwn() const {
    // At level 1, upgrade 2 passes and 3 does not.
    return id == 0 || DataSaver::Instance().GetHorseStableLevel() >= id - 1;
}

}  // namespace tallowin
