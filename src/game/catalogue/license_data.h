// A licence, bought once for its unit price, lets the player order the things that it lists.
#pragma once

#include <vector>

#include "game/catalogue/general_product.h"

namespace tallowin {

class LicenseData : public GeneralProduct {
public:
    // Counted from 0; the screens show one more.
    int requiredStoreLevel = 2;
    std::vector<GeneralProduct*> licensedProducts;
    std::string nameLocalizationKey = "UI_LICENSE";
    // Its number in the shop, counted from 0.
    int storeEntryId = 0;
    std::string requiredLicenseLocalizationKey = "UI_REQUIRED_LICENSE";

    int LicenseId() const { return productId; }
    std::string GetName() const override { return nameLocalizationKey; }
    bool IsUnlocked() const override { return false; }
    bool HasRequiredStoreLevel() const;

    // Empty by design: only a kind of licence that is saved has anything to record.
    virtual void SetUnlocked() const {}
    virtual std::string GetRequiredLicenseLocalizationKey() const { return requiredLicenseLocalizationKey; }
    // Records the purchase and tells whoever sells its things. Takes no money.
    virtual void Unlock() const = 0;
};

// Lists only ProductData.
class ProductLicenseData : public LicenseData {
public:
    bool IsUnlocked() const override;
    void SetUnlocked() const override;
    void Unlock() const override;
};

}  // namespace tallowin
