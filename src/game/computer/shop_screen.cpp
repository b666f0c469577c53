/*
 * Passes the game's lists to the shop's views and keeps those views up to date. The Init methods
 * fill the tabs, the Refresh and Render methods renew states after a purchase, and a bought
 * licence reaches the product grids through an event. Show lays the screen out for the window and
 * refreshes several views before it appears. The hideOnlyMe flag carries the way the shop was
 * opened over to Close.
 */
#include "game/computer/shop_screen.h"

#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "game/catalogue/furniture_data.h"
#include "game/catalogue/license_data.h"
#include "game/catalogue/product_data.h"
#include "game/catalogue/product_manager.h"
#include "game/catalogue/section_data.h"
#include "game/catalogue/stable_upgrade_data.h"
#include "game/computer/buyable_list_view.h"
#include "game/computer/store_view.h"
#include "game/core/game_manager.h"
#include "game/core/sound_engine.h"
#include "game/gas_station/fuel_supply.h"
#include "game/gas_station/fuel_type.h"
#include "game/gas_station/supply_entries.h"
#include "game/gas_station/supply_orders.h"
#include "game/gas_station/washing.h"
#include "game/hud/hud_layout.h"
#include "game/services/store_services_view.h"
#include "game/stable/horses_manager.h"
#include "game/stable/screens/horses_screen.h"

namespace tallowin {
namespace {

// From the screen's top to the main container's.
constexpr float kNarrowTop = 120;
constexpr float kWideTop = 114;

}  // namespace

void ShopScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    ProductManager::Instance().OnNewLicenseBought.Subscribe(*this, &ShopScreen::OnLicenseBought);
}

// Both grids get all the goods of the licence, as nothing here sorts them by grid. The cast is
// unchecked, so a licence may list only items that are ProductData.
void ShopScreen::OnLicenseBought(const ProductLicenseData& license) {
    Products goods;
    for (const GeneralProduct* item : license.licensedProducts) goods.push_back(static_cast<const ProductData*>(item));
    RefreshStoreProducts(goods);
    RefreshVehiclesProducts(goods);
}

void ShopScreen::InitStoreProducts(const Products& products) {
    // The list is rebuilt from its iterators because a vector of pointers to a derived class does
    // not convert to a vector of pointers to its base, though each pointer does. The other Init
    // methods do the same.
    ProductStoreView->PopulateWithProducts({products.begin(), products.end()});
}

void ShopScreen::InitVehiclesProducts(const Products& products) {
    VehiclesStoreView->PopulateWithProducts({products.begin(), products.end()});
}

void ShopScreen::InitFurnitureProducts(const std::vector<const FurnitureData*>& furniture) {
    FurnitureStoreView->PopulateWithProducts({furniture.begin(), furniture.end()});
}

void ShopScreen::InitLicesnes(const Licenses& licenses) {
    LicenseStoreView->PopulateWithProducts({licenses.begin(), licenses.end()});
    LicenseStoreView->ResetView();
}

void ShopScreen::InitVehicleLicesnes(const Licenses& licenses) {
    VehicleLicenseStoreView->PopulateWithProducts({licenses.begin(), licenses.end()});
}

void ShopScreen::InitSections(const std::vector<const SectionData*>& sections) {
    SectionsView->Init({sections.begin(), sections.end()});
}

void ShopScreen::InitServices(const std::vector<std::unique_ptr<StoreService>>& services) {
    ServicesView->PopulateWithServices(services);
}

void ShopScreen::InitStableUpgrades(const std::vector<const StableUpgradeData*>& upgrades) {
    StableUpgradesView->Init({upgrades.begin(), upgrades.end()});
}

// The two horse screens draw on different sources: the first on the horses passed in, the shop on
// the presets of HorsesManager, which must therefore exist by now.
void ShopScreen::InitHorsesEntries(const std::vector<Ref<HorseEntity>>& horses) {
    HorsesScreen->Init(horses);
    HorsesShopScreen->Init(HorsesManager::Instance().HorsePresets);
}

namespace {

// An empty list stays out of the page.
template <class Item>
void FillList(BuyableListView& list, const std::vector<const Item*>& items) {
    list.Object().SetActive(!items.empty());
    list.Init({items.begin(), items.end()});
}

}  // namespace

void ShopScreen::InitFuelOrdersProducts(const std::vector<const FuelOrderData*>& orders) {
    FillList(*SuppliesStoreView, orders);
}

void ShopScreen::InitGasPumpsUpgradesProducts(const std::vector<const GasPumpUpgrade*>& upgrades) {
    FillList(*GasPumpUpgradesStoreView, upgrades);
}

void ShopScreen::InitCleaningFluidsOrdersProducts(const std::vector<const CleaningFluidOrderData*>& orders) {
    FillList(*CleaningFluidsOrdersView, orders);
}

// Besides the entries' states, this renews the fuel rows, so one call is enough after a purchase.
void ShopScreen::RefreshFuelOrders() {
    SuppliesStoreView->UpdateState();
    RenderFuelEntries();
}

void ShopScreen::RefreshGasPumpUpgrades() {
    GasPumpUpgradesStoreView->UpdateState();
}

void ShopScreen::RenderFuelEntries() {
    const auto* supply = FuelSupplyManager::TryInstance();
    // Without a fuel supply the rows stay as they are.
    if (!supply) return;
    const std::vector<const FuelType*>& fuels = supply->FuelTypes();
    // Stops at the shorter of the two lists: with four rows and three fuels, the fourth row is
    // left alone. A null fuel is skipped without moving the later ones up, so row and fuel keep
    // the same index.
    for (std::size_t row = 0; row < FuelEntries.size() && row < fuels.size(); ++row) {
        if (fuels[row]) FuelEntries[row]->Initialize(*fuels[row]);
    }
}

void ShopScreen::RenderCleaningFluidsEntries() {
    const auto* stations = WashingStationsManager::TryInstance();
    if (!stations) return;
    const auto& fluids = stations->CleaningFluidTypes();
    // Matched by place, as the fuels are: a null fluid leaves its own row untouched and the rows
    // after it in step.
    for (std::size_t row = 0; row < CleaningFluidEntries.size() && row < fluids.size(); ++row) {
        if (fluids[row]) CleaningFluidEntries[row]->Initialize(*fluids[row]);
    }
}

void ShopScreen::RefreshStoreProducts(const Products& products) {
    ProductStoreView->RefreshProductStates({products.begin(), products.end()});
}

void ShopScreen::RefreshVehiclesProducts(const Products& products) {
    VehiclesStoreView->RefreshProductStates({products.begin(), products.end()});
}

void ShopScreen::Show() {
    // An ordinary opening must forget an earlier ShowFuelSupplies, or Close would only hide the
    // shop instead of going back to the game.
    hideOnlyMe = false;
    // Measured at each opening, since the window may have changed its shape since the last one.
    FitToWindow();
    ProductStoreView->Refresh();
    VehiclesStoreView->Refresh();
    FurnitureStoreView->ResetView();
    SectionsView->UpdateState();
    BaseUIScreen::Show();
    SoundEngine::Instance().PlayUIClip(UIClipType::SHOW_SHOP);
}

// If the shop is already open, only the tabs change, and closing still works as it did for that
// opening.
void ShopScreen::ShowFuelSupplies() {
    if (!IsVisible()) {
        Show();
        // Has to follow Show, which clears the flag.
        hideOnlyMe = true;
    }
    ForceTab(fuelSuppliesTab);
    ForceManagementTab(0);
}

void ShopScreen::Close() {
    // Reads the flag and clears it in one step, so it counts for a single closing. When set, only
    // the shop is hidden and the screen beneath stays; otherwise the game's own view is brought
    // up.
    if (std::exchange(hideOnlyMe, false)) return Hide();
    GameManager::Instance().ShowInGame();
}

// On a narrow screen the content is laid out larger and then scaled down, so that two entries still fit side by
// side.
void ShopScreen::FitToWindow() {
    const Vec2 window = Screen::Size();
    const bool narrow = window.x / window.y < hud_layout::kShopNarrowAspect;
    const float scale = narrow ? hud_layout::kShopNarrowScale : 1;
    const float top = narrow ? kNarrowTop : kWideTop;
    // The two factors cancel out. At a scale of 0.8 the content would be laid out at 1 / 0.8 =
    // 1.25 times the container and then drawn at 0.8 of that, which fills the container exactly.
    // On a wide window both are 1.
    ContentToScaleOnIpad->FillWidth(1 / scale).FillHeight(1 / scale).Object().SetLocalScale(Vec3(scale));
    // The offset from the top is also taken off the height, so the container ends at the canvas's
    // lower edge with either offset.
    mainContainer->Anchor(kTopCentre, {0, -top}).Height(Canvas::kHeight - top);
}

}  // namespace tallowin
