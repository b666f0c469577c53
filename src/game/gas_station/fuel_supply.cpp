/*
 * Builds the list of what can be ordered from the supply licences and carries out the unlocking of
 * a licence. OnCreated derives the id map and the fuel list from LicensedFuelSupplies, so that
 * list must be filled beforehand; later changes to it do not reach those two, while
 * GetAllFuelOrderDatas reads it afresh. Unlocking runs from the licence through the manager to
 * cisterns, pumps, shop screen and listeners, in that order.
 */
#include "game/gas_station/fuel_supply.h"

#include <algorithm>
#include <set>

#include "engine/scene/random.h"
#include "game/computer/shop_screen.h"
#include "game/core/localization_manager.h"
#include "game/gas_station/fuel_cistern.h"
#include "game/gas_station/fuel_type.h"
#include "game/gas_station/gas_pump.h"
#include "game/gas_station/supply_entries.h"

namespace tallowin {

std::string FuelOrderData::GetName() const {
    return LocalizationManager::GetLocalizedString(fuelName);
}

std::string FuelOrderData::GetDescription() const {
    const std::string fuel = fuelType ? fuelType->LocalizedName() : std::string();
    return LocalizationManager::GetLocalizedStringParams(descriptionKey, {Capacity(), fuel});
}

float FuelOrderData::GetRandomDeliveryTime() const {
    return Random::Range(minDeliveryTime, maxDeliveryTime);
}

std::string CleaningFluidOrderData::GetName() const {
    return LocalizationManager::GetLocalizedString(orderName);
}

std::string CleaningFluidOrderData::GetDescription() const {
    return LocalizationManager::GetLocalizedStringParams(description, {capacity});
}

float CleaningFluidOrderData::GetRandomDeliveryTime() const {
    return Random::Range(minDeliveryTime, maxDeliveryTime);
}

// Without a manager in the scene this does nothing.
void FuelSupplyLicenseData::Unlock() const {
    if (auto* supply = FuelSupplyManager::TryInstance()) supply->UnlockLicense(*this);
}

void FuelSupplyManager::OnCreated() {
    Singleton::OnCreated();
    BuildTables();
    // Calls SetUnlocked directly instead of UnlockLicense, so startup raises no event and touches
    // no cisterns or pumps.
    if (!LicensedFuelSupplies.empty()) LicensedFuelSupplies.front()->SetUnlocked();
}

// Repeats are dropped first by product id, then by fuel. Orders with ids 1, 2 and 1 for fuels A, A
// and B give just A: the second is a known fuel, and the third is skipped for its id before its
// fuel is looked at. A vector holds the result because a set would lose the licences' order.
std::vector<const FuelType*> FuelTypesOf(const std::vector<const FuelSupplyLicenseData*>& licenses) {
    std::map<int, const FuelOrderData*> firstOfId;
    std::vector<const FuelType*> fuels;
    for (const FuelSupplyLicenseData* license : licenses) {
        for (const GeneralProduct* product : license->licensedProducts) {
            const auto* order = dynamic_cast<const FuelOrderData*>(product);
            if (!order || !firstOfId.emplace(order->productId, order).second) continue;
            if (std::ranges::find(fuels, order->fuelType) == fuels.end()) fuels.push_back(order->fuelType);
        }
    }
    return fuels;
}

void FuelSupplyManager::BuildTables() {
    fuelSuppliesMap.clear();
    for (const FuelSupplyLicenseData* license : LicensedFuelSupplies) {
        for (const GeneralProduct* product : license->licensedProducts) {
            const auto* order = dynamic_cast<const FuelOrderData*>(product);
            // emplace does not overwrite, which is what lets the first licence keep an id.
            if (order) fuelSuppliesMap.emplace(order->productId, order);
        }
    }
    fuelTypes = FuelTypesOf(LicensedFuelSupplies);
}

std::vector<const FuelOrderData*> FuelSupplyManager::GetAllFuelOrderDatas() const {
    std::vector<const FuelOrderData*> orders;
    for (const FuelSupplyLicenseData* license : LicensedFuelSupplies) {
        for (const GeneralProduct* product : license->licensedProducts) {
            if (const auto* order = dynamic_cast<const FuelOrderData*>(product)) {
                // The order object is shared, so one listed under two licences comes back twice as
                // the same pointer, and both then name the later licence.
                order->License = license;
                orders.push_back(order);
            }
        }
    }
    return orders;
}

// New cisterns are those active after UpdateCisterns but not before it, so the first list must be
// taken ahead of that call.
void FuelSupplyManager::UnlockLicense(const FuelSupplyLicenseData& license) {
    license.SetUnlocked();
    std::vector<FuelCistern*> newCisterns;
    if (auto* cisterns = CisternsManager::TryInstance()) {
        const std::vector<FuelCistern*> before = cisterns->GetActiveCisterns();
        cisterns->UpdateCisterns(true);
        for (FuelCistern* cistern : cisterns->GetActiveCisterns()) {
            if (std::ranges::find(before, cistern) == before.end()) newCisterns.push_back(cistern);
        }
    }
    if (!newCisterns.empty()) {
        if (auto* pumps = GasPumpsManager::TryInstance()) {
            for (FuelCistern* cistern : newCisterns) {
                // Only a fuel whose level reads -1 gets a first pump; any other level is left
                // alone.
                if (pumps->GetLevelForFuelType(cistern->fuelType) == -1) {
                    pumps->UnlockFirstGasPumpOfType(cistern->fuelType);
                }
            }
        }
        if (newCisterns.back()->fuelType) NewCisternUnlocked.Raise(*newCisterns.back()->fuelType);
    }
    if (ShopScreen* shop = SuppliesShop()) shop->RefreshFuelOrders();
    // Raised last, and even when no cistern was added, so listeners find the pumps and the shop
    // already updated.
    LicenseUnlocked.Raise();
}

}  // namespace tallowin
