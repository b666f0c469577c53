/*
 * Shows a licence with its goods and sells it on the spot. The base class drives the refresh and
 * calls back into the overrides here, which read licenseData, so that is set before the base Init
 * runs. Labels and goods are filled in whether or not the licence is owned, and each wallet change
 * checks the store level again. A purchase takes the money and unlocks the licence in one save.
 */
#include "game/computer/license_store_entry.h"

#include "game/catalogue/license_data.h"
#include "game/computer/shop_wallet.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/hud_parts.h"
#include "game/hud/product_picture.h"
#include "game/save/data_saver.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr int kLicenseGoodsPerRow = 6;
constexpr float kLicenseGoodsGap = 4;
constexpr float kLicenseGoodPictureSize = 80;
constexpr float kLicenseGoodNameHeight = 58;
constexpr float kLicenseEmojiSize = 52;

LicenseRowProduct& BuildLicenseRow(UiParent parent) {
    Widget& cell = AddWidget(parent, "licensed_product").Column();
    auto& row = cell.Object().Add<LicenseRowProduct>();
    row.picture = AddProductPicture(cell, kLicenseGoodPictureSize);
    row.ProductName = AddCaption(cell).AlignText(TextAlign::Centre).FillWidth().Height(kLicenseGoodNameHeight);
    return row;
}

}  // namespace

void LicenseRowProduct::SetProduct(std::string_view producer, std::string_view name) {
    ProductName->SetText(fmt::format("<color=#0B6FFF>{}</color> {}", producer, name));
}

void LicenseStoreEntry::OnCreated() {
    // From here on a wallet change reads licenseData, so Init has to follow before the first one.
    ShopWallet::Changed.Subscribe(*this, &LicenseStoreEntry::UpdateRequiredLevel);
}

void LicenseStoreEntry::Init(const GeneralProduct& product) {
    // The cast is unchecked, so passing another kind of product is undefined behaviour.
    licenseData = &static_cast<const LicenseData&>(product);
    BaseProductEntry::Init(product);
}

void LicenseStoreEntry::ShowLocked(bool flag) {
    // Unlike the base, this fills the entry in while locked too, since locked here means not yet
    // owned and that is when it is for sale.
    UpdateCurrentProductData();
    UpdateUnlocked(!flag);
    UpdateRequiredLevel();
}

void LicenseStoreEntry::UpdateUnlocked(bool owned) {
    BuyButton->Object().SetActive(!owned);
    OwnedObject->SetActive(owned);
}

void LicenseStoreEntry::UpdateRequiredLevel() {
    const bool reached = licenseData->HasRequiredStoreLevel();
    RequiredLevel->ShowMet(reached, ownedColor, notOwnedColor);
    // The lock stands for the store level alone; the button works out by itself whether the
    // dollars suffice.
    BuyButton->SetLocked(!reached);
}

void LicenseStoreEntry::UpdateCurrentProductData() {
    BaseProductEntry::UpdateCurrentProductData();
    // Overwrites the plain name that the base has just written, so it must come after that call.
    // Entry ids count from zero: id 4 is shown with the number 5.
    ProductName->SetText(NumberedText(licenseData->GetName(), licenseData->storeEntryId + 1));
    RequiredLevel->SetText(RequiredLevelText(licenseData->requiredStoreLevel));
    // The base sets a cost in UpdatePrice, which is empty here, so the button gets it directly.
    BuyButton->SetCost(licenseData->unitPrice);
    UpdateRequiredLevel();
    UpdateRows();
}

void LicenseStoreEntry::UpdateRows() {
    // Rows are made only when there are too few, so a refresh, as after a language change,
    // rewrites those already there.
    const std::vector<GeneralProduct*>& goods = licenseData->licensedProducts;
    while (productsRows.size() < goods.size()) productsRows.emplace_back(rowTemplate(*ProductsParent));
    for (std::size_t i = 0; i < goods.size(); ++i) {
        productsRows[i]->SetProduct("", LocalizationManager::GetLocalizedString(goods[i]->GetName()));
        productsRows[i]->picture->product = goods[i];
    }
}

void LicenseStoreEntry::AddToCart() {
    Log::Info("Purchasing license: {}", licenseData->LicenseId());
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
    DataSaver& saver = DataSaver::Instance();
    const bool canBuy = saver.HasEnoughMoney(licenseData->unitPrice) && licenseData->HasRequiredStoreLevel();
    // A locked or too dear button only looks different and its click still arrives, so money,
    // level and ownership are all tested here.
    if (!canBuy || licenseData->IsUnlocked()) return SoundEngine::Instance().PlayUIClip(UIClipType::WRONG);

    Log::Info("Decreasing money for license: {}", licenseData->LicenseId());
    // Payment and unlocking belong to the same save, so that neither is stored without the other.
    saver.SaveTogether([this] {
        GameManager::Instance().DecreaseDollars(licenseData->unitPrice);
        licenseData->Unlock();
    });
    // The wallet event only checks the level again, so the button is swapped for the badge here,
    // before the badge bounces.
    UpdateUnlocked(true);
    CelebratePurchase(*OwnedObject);
}

BaseProductEntry& BuildLicenseEntry(UiParent grid, const GeneralProduct& license) {
    Panel& tile = AddTile(grid, "license").MinSize(0, kLicenseEntryHeight);
    auto& entry = tile.Object().Add<LicenseStoreEntry>();

    Widget& header = AddRow(tile);
    AddEmoji(header, "📜", kLicenseEmojiSize);
    Widget& texts = AddColumn(header).Gap(0).FillWidth();
    entry.ProductName = AddHeading(texts).OneLine();
    entry.RequiredLevel = AddRequirement(texts);
    entry.BuyButton = AddBuyOnceButton(header, fmt::format("buy_license_{}", license.productId));
    entry.BuyButton->button->OnClick(entry, &LicenseStoreEntry::AddToCart);
    // The base writes the unit price to this label, which puts it on the buy button. The base's
    // amount, total and add button stay unset, which works because UpdatePrice and UpdateAmount
    // are empty here.
    entry.UnitPrice = entry.BuyButton->priceText;
    entry.OwnedObject = AddOwnedBadge(header);

    entry.ProductsParent = AddWidget(tile, "goods").Grid(kLicenseGoodsPerRow, kLicenseGoodsGap).Object();
    // Init makes the rows from this and ProductsParent, so both must be set before it. The caller
    // still has to call Init, as the licence is used here only to name the button.
    entry.rowTemplate = BuildLicenseRow;
    return entry;
}

}  // namespace tallowin
