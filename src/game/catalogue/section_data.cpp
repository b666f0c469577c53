/*
 * Judges whether a section is owned or can be bought by comparing its id, counted from 0, with the
 * number of enlargements in the save.
 */
#include "game/catalogue/section_data.h"

#include <fmt/format.h>

#include "game/core/localization_manager.h"
#include "game/save/data_saver.h"

namespace tallowin {

std::string SectionData::GetName() const {
    return fmt::format("{} {}", LocalizationManager::GetLocalizedString("UI_SECTION"), sectionId + 1);
}

bool SectionData::IsUnlocked() const {
    // With 2 enlargements, sections 0 and 1 are owned.
    return sectionId < DataSaver::Instance().GetStoreEnlargements();
}

bool SectionData::HasEnoughSection() const {
    return DataSaver::Instance().GetStoreEnlargements() >= sectionId;
}

bool SectionData::HasEnoughLevel() const {
    return DataSaver::Instance().GetStoreLevel() >= requiredStoreLevel;
}

}  // namespace tallowin
