/*
 * Handles a cistern's refills, its floating level display and the lookup of cisterns by fuel.
 * StartFilling launches the Fill routine, which moves the bar with elapsed time, adds the whole
 * delivery at the end and hands over to EndFilling for the events and the tanker's release. The
 * bar has two meanings: time passed while pouring, and stock against capacity once EndFilling or
 * SetFillAmount has run. CisternsManager gathers the cisterns once, and its queries walk that list
 * in order.
 */
#include "game/gas_station/fuel_cistern.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/time.h"
#include "game/computer/shop_screen.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/gas_station/fuel_supply.h"
#include "game/gas_station/fuel_type.h"
#include "game/gas_station/supply_entries.h"
#include "game/gas_station/supply_orders.h"
#include "game/gas_station/tanker.h"
#include "game/hud/main_ui_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/store/store.h"

namespace tallowin {

// The bar's X scale stops at 0.001 so that an empty cistern never gives a zero scale, while
// progress itself can still be exactly 0.
void FuelCistern::SetProgress(float value) {
    progress = std::clamp(value, 0.0f, 1.0f);
    if (progressFill) {
        const Vec3 scale = progressFill->LocalScale();
        progressFill->SetLocalScale({std::max(progress, 0.001f), scale.y, scale.z});
    }
}

// The order's capacity is read here and passed on as a number, so the routine does not need the
// order to outlive this call.
void FuelCistern::StartFilling(Tanker& filler, const FuelOrderData& order) {
    isFilling = true;
    tanker = filler;
    SetProgress(0);
    if (worldCanvas) worldCanvas->SetActive(true);
    StartRoutine(Fill(Time::Now(), order.Capacity()));
}

Routine FuelCistern::Fill(double start, int addedUnits) {
    // At a duration of 10, progress reads 0.25 after 2.5 seconds. A duration of zero or less skips
    // the loop, and with it the division.
    while (Time::Now() - start < fillDuration) {
        SetProgress(static_cast<float>((Time::Now() - start) / fillDuration));
        co_await NextFrame();
    }
    SetProgress(1);
    // Stock changes only here, so fillAmount keeps its old value during the pour. What does not
    // fit is lost: 450 plus 100 with a capacity of 500 ends at 500.
    fillAmount = std::clamp(fillAmount + static_cast<float>(addedUnits), 0.0f, capacity);
    EndFilling();
}

void FuelCistern::SetFillAmount(float amount, bool save) {
    if (worldCanvas) worldCanvas->SetActive(true);
    fillAmount = std::clamp(amount, 0.0f, capacity);
    SetProgress(fillRatio());
    if (fuelType) FillAmountChanged.Raise(*fuelType);
    if (save) CisternsManager::Instance().SaveCisterns();
}

// Listeners hear the new level while IsFilling() is still true; the tanker is told after the flag
// drops and before its reference is cleared.
void FuelCistern::EndFilling() {
    if (worldCanvas) worldCanvas->SetActive(true);
    SetProgress(fillRatio());
    if (auto* cisterns = CisternsManager::TryInstance()) cisterns->SaveCisterns();
    if (auto* orders = FuelOrdersManager::TryInstance()) orders->RegisterCompletedDelivery();
    if (fuelType) {
        FillAmountChanged.Raise(*fuelType);
        FillingEnd.Raise(*fuelType);
    }
    isFilling = false;
    if (Tanker* filler = tanker.Get()) filler->OnEndFillingCistern();
    tanker = {};
}

void FuelCistern::OnInteractionAction(InteractionSystem& /*system*/) {
    if (ShopScreen* shop = SuppliesShop()) shop->ShowFuelSupplies();
}

void FuelCistern::ShowFocusHint(InteractionSystem& system, const ActionData& /*action*/) {
    const std::string fuel = fuelType ? fuelType->GetName() : std::string{};
    system.ShowInteractionInfo(
        fmt::format("{} ({}/{})", fuel, static_cast<int>(fillAmount), static_cast<int>(capacity)));
}

void CisternsManager::OnCreated() {
    Singleton::OnCreated();
    if (!cisternsContainer) return;
    for (FuelCistern* cistern : cisternsContainer->FindAllInChildren<FuelCistern>()) fuelCisterns.emplace_back(cistern);
}

void CisternsManager::UpdateCisterns(bool updateNavmesh) {
    if (updateNavmesh) {
        if (auto* environment = Environment::TryInstance(); environment && environment->store) {
            environment->store->UpdateNavmesh();
        }
    }
}

// A null fuel matches nothing, not even a cistern without a fuel. The first match wins, and it is
// returned even when its object is inactive.
FuelCistern* CisternsManager::FindCisternWithFuelType(const FuelType* fuelType) const {
    for (const Ref<FuelCistern>& cistern : fuelCisterns) {
        if (cistern && fuelType && cistern->fuelType == fuelType) return cistern.Get();
    }
    return nullptr;
}

FuelCistern* CisternsManager::FindCisternWithFuelType(const FuelOrderData& order) const {
    return FindCisternWithFuelType(order.fuelType);
}

bool CisternsManager::IsCisternActive(const FuelType* fuelType) const {
    const FuelCistern* cistern = FindCisternWithFuelType(fuelType);
    return cistern && cistern->Object().IsActive();
}

std::vector<FuelCistern*> CisternsManager::GetActiveCisterns() const {
    std::vector<FuelCistern*> active;
    for (const Ref<FuelCistern>& cistern : fuelCisterns) {
        if (cistern && cistern->Object().IsActive()) active.push_back(cistern.Get());
    }
    return active;
}

}  // namespace tallowin
