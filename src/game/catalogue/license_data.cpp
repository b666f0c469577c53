/*
 * Answers licence questions from the save on each call, so no licence object holds an unlocked
 * flag of its own.
 */
#include "game/catalogue/license_data.h"

#include "game/catalogue/product_manager.h"
#include "game/save/data_saver.h"

namespace tallowin {

bool LicenseData::HasRequiredStoreLevel() const {
    return DataSaver::Instance().GetStoreLevel() >= requiredStoreLevel;
}

bool ProductLicenseData::IsUnlocked() const {
    return DataSaver::Instance().IsLicenseUnlocked(LicenseId());
}

void ProductLicenseData::SetUnlocked() const {
    DataSaver::Instance().SetLicenseUnlocked(LicenseId());
}

void ProductLicenseData::Unlock() const {
    // Goes through the manager, which calls SetUnlocked and then raises OnNewLicenseBought.
    ProductManager::Instance().UnlockLicense(*this);
}

}  // namespace tallowin
