// A licence in the shop, with the goods that it opens. It is paid for at once, not through the cart.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/computer/base_product_entry.h"
#include "game/computer/offer_parts.h"

namespace tallowin {

class LicenseData;

// One of a licence's goods.
class LicenseRowProduct : public Component {
public:
    Ref<Label> ProductName;
    Ref<ProductPicture> picture;

    void SetProduct(std::string_view producer, std::string_view name);
};

class LicenseStoreEntry : public BaseProductEntry {
public:
    Ref<SceneObject> ProductsParent;
    std::function<LicenseRowProduct&(UiParent)> rowTemplate;
    Ref<Requirement> RequiredLevel;
    Ref<PriceButton> BuyButton;
    Ref<SceneObject> OwnedObject;
    Color ownedColor = kDefaultOwnedColor;
    Color notOwnedColor = kDefaultNotOwnedColor;

    // Takes a LicenseData.
    void Init(const GeneralProduct& product) override;
    // Buys it.
    void AddToCart() override;

    void OnCreated() override;

protected:
    void ShowLocked(bool flag) override;
    void UpdateCurrentProductData() override;
    // Both empty by design: a licence has no amount.
    void UpdatePrice() override {}
    void UpdateAmount() override {}

private:
    void UpdateUnlocked(bool owned);
    void UpdateRequiredLevel();
    void UpdateRows();

    const LicenseData* licenseData = nullptr;
    std::vector<Ref<LicenseRowProduct>> productsRows;
};

// Its button is "buy_license_" and the licence's id.
BaseProductEntry& BuildLicenseEntry(UiParent grid, const GeneralProduct& license);

inline constexpr float kLicenseEntryHeight = 268;

}  // namespace tallowin
