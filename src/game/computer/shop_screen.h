// What the player sees at the store's computer: tabs of things to buy, with the wallet and the cart beside them.
// shop_screen_prefab.h says how another feature adds a tab.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/toggle.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

class BuyableListView;
class CleaningFluidEntry;
class CleaningFluidOrderData;
class FuelEntry;
class FuelOrderData;
class FurnitureData;
class GasPumpUpgrade;
class HorseEntity;
class LicenceStoreView;
class ProductData;
class ProductLicenseData;
class SectionData;
class StoreService;
class StoreServicesView;
class StableUpgradeData;

class ShopScreen : public BaseUIScreen {
public:
    using Products = std::vector<const ProductData*>;
    using Licenses = std::vector<const ProductLicenseData*>;

    Ref<class ProductStoreView> ProductStoreView;
    Ref<class ProductStoreView> VehiclesStoreView;
    Ref<class ProductStoreView> FurnitureStoreView;
    Ref<LicenceStoreView> LicenseStoreView;
    Ref<LicenceStoreView> VehicleLicenseStoreView;
    Ref<BuyableListView> SectionsView;
    Ref<StoreServicesView> ServicesView;
    Ref<BuyableListView> StableUpgradesView;
    // The forecourt's deliveries and pump upgrades, and how full its cisterns and fluids are.
    Ref<BuyableListView> SuppliesStoreView;
    Ref<BuyableListView> GasPumpUpgradesStoreView;
    Ref<BuyableListView> CleaningFluidsOrdersView;
    std::vector<Ref<FuelEntry>> FuelEntries;
    std::vector<Ref<CleaningFluidEntry>> CleaningFluidEntries;
    Ref<class HorsesScreen> HorsesScreen;
    Ref<class HorsesShopScreen> HorsesShopScreen;
    Ref<ToggleGroup> togs;
    Ref<ToggleGroup> managementTogs;
    // What the pages of those two groups lie in.
    Ref<Widget> MainTabs;
    Ref<Widget> managementTabs;
    // Everything below the tab bar, and what fills it.
    Ref<Widget> mainContainer;
    Ref<Widget> ContentToScaleOnIpad;

    // Each is called once in a run.
    void InitStoreProducts(const Products& products);
    void InitVehiclesProducts(const Products& products);
    void InitFurnitureProducts(const std::vector<const FurnitureData*>& furniture);
    void InitLicesnes(const Licenses& licenses);
    void InitVehicleLicesnes(const Licenses& licenses);
    void InitSections(const std::vector<const SectionData*>& sections);
    void InitServices(const std::vector<std::unique_ptr<StoreService>>& services);
    void InitStableUpgrades(const std::vector<const StableUpgradeData*>& upgrades);
    void InitHorsesEntries(const std::vector<Ref<HorseEntity>>& horses);
    // The forecourt's lists, which the gas station's start would fill.
    void InitFuelOrdersProducts(const std::vector<const FuelOrderData*>& orders);
    void InitGasPumpsUpgradesProducts(const std::vector<const GasPumpUpgrade*>& upgrades);
    void InitCleaningFluidsOrdersProducts(const std::vector<const CleaningFluidOrderData*>& orders);

    // With the goods of a licence that was just bought.
    void RefreshStoreProducts(const Products& products);
    void RefreshVehiclesProducts(const Products& products);
    // After a supply licence or a pump upgrade was bought: every entry looks at its state again.
    void RefreshFuelOrders();
    void RefreshGasPumpUpgrades();
    // Row i shows the fuel, or the cleaning fluid, at place i of the forecourt's list.
    void RenderFuelEntries();
    void RenderCleaningFluidsEntries();

    // With a new, empty cart.
    void Show() override;
    // Over whatever screen is up, which closing then leaves as it is.
    void ShowFuelSupplies();
    // The tab that ShowFuelSupplies opens.
    int fuelSuppliesTab = 0;
    void ForceTab(int index) { togs->Select(index); }
    void ForceManagementTab(int index) { managementTogs->Select(index); }
    void Close();

    void OnCreated() override;
    void OnFirstFrame() override { FitToWindow(); }

private:
    void OnLicenseBought(const ProductLicenseData& license);
    void FitToWindow();

    bool hideOnlyMe = false;
};

}  // namespace tallowin
