/*
 * Keeps the forecourt's pumps in step with the unlocked upgrades and with what the cisterns hold.
 * The manager collects the pumps under its container, works out a level for a pump's first fuel
 * and hands it to the pump, which shows or hides itself and its labels. A label draws its own
 * fuel's name, price and level bar, and redraws on events while it is enabled. Fuels are matched
 * by address throughout, so one fuel must be one shared object that outlives the pumps, the labels
 * and the price items made from it.
 */
#include "game/gas_station/gas_pump.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/text/localization.h"
#include "engine/text/text_label.h"
#include "game/computer/shop_screen.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/gas_station/fuel_cistern.h"
#include "game/gas_station/fuel_supply.h"
#include "game/gas_station/fuel_type.h"
#include "game/gas_station/supply_entries.h"
#include "game/store/price_label.h"
#include "game/store/screens/priced_item.h"
#include "game/store/store.h"

namespace tallowin {

std::string FuelBannerPriceText(float price) {
    const std::string digits = fmt::format("{}", price);
    // The size check keeps the unsigned subtraction from wrapping round on long numbers. A price
    // of 1.5 has three characters, so five faint zeros go in front; one of eight or more
    // characters gets none.
    const std::size_t zeros = digits.size() < 8 ? 8 - digits.size() : 0;
    return fmt::format("<color=#88888811>{}</color>{}", std::string(zeros, '0'), digits);
}

// The ceiling is one and a half times the market price, so a fuel with a market price of 2 can go
// up to 3. Both closures hold the fuel by reference, so it must outlive the item.
PricedItem PricedFuel(const FuelType& fuel) {
    return {
        .name = fuel.LocalizedName(),
        .pictured = nullptr,
        .unitPrice = fuel.unitPrice,
        .hasCost = false,
        .marketPrice = fuel.MarketPrice,
        .maxValue = fuel.MarketPrice * kMaxFuelPriceFactor,
        .getPrice = [&fuel] { return fuel.MyStorePrice(); },
        .setPrice = [&fuel](float price) { fuel.SetMyStorePrice(price); },
    };
}

void FuelTypeLabel::Init(const tallowin::FuelType& type) {
    fuelType = &type;
    if (priceLabel) {
        // Assigned, not added, so calling Init again replaces the handler. It reads the fuel at
        // the moment of the tap and therefore offers the one the label shows now.
        priceLabel->OverridenOnInteractionAction = [this] {
            if (fuelType) GameManager::Instance().ShowPriceChangeLabel(PricedFuel(*fuelType));
        };
    }
    Render();
}

void FuelTypeLabel::Render() {
    if (!fuelType) return;
    if (textLabel) textLabel->SetText(fuelType->LocalizedName());
    if (priceLabel) {
        priceLabel->Object().SetActive(true);
        priceLabel->UpdatePrice(fuelType->MyStorePrice());
    }
    // The bar comes last because it is optional: a label without one still shows its name and
    // price.
    if (!progressor) return;
    const auto* cisterns = CisternsManager::TryInstance();
    const FuelCistern* cistern = cisterns ? cisterns->FindCisternWithFuelType(fuelType) : nullptr;
    const float ratio = cistern ? cistern->fillRatio() : 0;
    const Vec3 scale = progressor->LocalScale();
    // The bar never shrinks to a scale of zero, which would flatten its transform: an empty or
    // absent cistern gives 0.001, a half-full one 0.5. Y and Z keep the size they had.
    progressor->SetLocalScale({std::max(ratio, 0.001f), scale.y, scale.z});
}

// Events reach the label only while it is enabled. What it misses while hidden is caught up when
// UpdateLabelsActive shows it, since that calls Init and so Render. An event that comes before the
// first Init does nothing, as Render returns without a fuel.
void FuelTypeLabel::OnEnabled() {
    Localization::Get().LocaleChanged.Subscribe(*this, [this] { Render(); });
    tallowin::FuelType::MarketPriceChanged.Subscribe(*this, [this](const tallowin::FuelType&) { Render(); });
    FuelCistern::FillAmountChanged.Subscribe(*this, [this](const tallowin::FuelType& type) {
        if (&type == fuelType) Render();
    });
}

void FuelTypeLabel::OnDisabled() {
    Localization::Get().LocaleChanged.Unsubscribe(*this);
    tallowin::FuelType::MarketPriceChanged.Unsubscribe(*this);
    FuelCistern::FillAmountChanged.Unsubscribe(*this);
}

void GasPump::Init(int level) {
    UpdateLabelsActive();
    UpdateActive(level);
    SetArrowActive(false);
    CanInteract = false;
}

void GasPump::UpdateActive(int level) {
    // A level of -1, meaning nothing is owned for the fuel, hides even a pump of level 0. Level 1
    // shows the pumps of levels 0 and 1.
    Object().SetActive(level >= Level);
}

void GasPump::UpdateLabelsActive() {
    const auto* cisterns = CisternsManager::TryInstance();
    // Labels and fuels pair up by index, so both lists must keep the same order. A label past the
    // end of the fuels, or one whose fuel has no active cistern, is hidden.
    for (std::size_t slot = 0; slot < fuelTypeLabels.size(); ++slot) {
        FuelTypeLabel* label = fuelTypeLabels[slot].Get();
        if (!label) continue;
        const bool shown =
            slot < FuelTypes.size() && FuelTypes[slot] && cisterns && cisterns->IsCisternActive(FuelTypes[slot]);
        label->Object().SetActive(shown);
        if (shown) label->Init(*FuelTypes[slot]);
    }
}

std::vector<const FuelType*> GasPump::ActiveFuelTypes() const {
    std::vector<const FuelType*> active;
    for (const Ref<FuelTypeLabel>& label : fuelTypeLabels) {
        // Reads what UpdateLabelsActive left on the labels, so the answer is only as fresh as its
        // last run.
        if (label && label->Object().IsActiveSelf() && label->FuelType()) active.push_back(label->FuelType());
    }
    return active;
}

void GasPump::SetArrowActive(bool flag) {
    if (arrow) arrow->SetActive(flag);
}

void GasPump::SetLowFuelAmountInfoActive(bool flag) {
    if (lowFuelInfo) lowFuelInfo->SetActive(flag);
}

void GasPump::PickUpFuelPump() {
    if (FuelPumpObject) FuelPumpObject->SetActive(false);
}

void GasPump::ReleaseFuelPump() {
    if (FuelPumpObject) FuelPumpObject->SetActive(true);
}

// Hangs the pistol back and ends the taps, but the pump stays occupied until Release is called, so
// it isn't offered to the next car yet.
void GasPump::OnFuelingComplete() {
    ReleaseFuelPump();
    CanInteract = false;
}

void GasPump::OnInteractionAction(InteractionSystem& /*system*/) {
    // A copy: the handler may drop itself.
    const auto actions = onPlayerInteraction;
    for (const auto& action : actions) action();
}

void GasPumpsManager::OnCreated() {
    Singleton::OnCreated();
    if (!gasPumpsContainer) return;
    // The list is filled once, here. The container must be set before this runs, or the list stays
    // empty, and pumps added under it later aren't picked up.
    for (GasPump* pump : gasPumpsContainer->FindAllInChildren<GasPump>()) gasPumps.emplace_back(pump);
}

void GasPumpsManager::Init() {
    const auto* cisterns = CisternsManager::TryInstance();
    for (const Ref<GasPump>& pump : gasPumps) {
        if (!pump) continue;
        pump->Init(GetLevelForFuelType(pump->FuelTypes.empty() ? nullptr : pump->FuelTypes.front()));
        if (!cisterns) continue;
        for (const FuelType* fuelType : pump->FuelTypes) {
            const std::vector<FuelCistern*> active = cisterns->GetActiveCisterns();
            const auto found = std::ranges::find_if(
                active, [fuelType](const FuelCistern* each) { return each->fuelType == fuelType; });
            if (found != active.end() && pump->Level == 0) {
                // The first of the pump's fuels with an active cistern settles the warning, and
                // the loop ends there. Pumps above level 0 never get it here.
                pump->SetLowFuelAmountInfoActive((*found)->FillAmount() <= 0);
                break;
            }
            pump->SetLowFuelAmountInfoActive(false);
        }
    }
    UpdateGasPumpsActive();

    GameManager::StoreLevelChanged.Subscribe(*this, [this] { RefreshGasPumpUpgrades(); });
    FuelSupplyManager::LicenseUnlocked.Subscribe(*this, [this] { RefreshGasPumpUpgrades(); });
    FuelSupplyManager::NewCisternUnlocked.Subscribe(*this, [this](const FuelType&) { RefreshGasPumpUpgrades(); });
    FuelCistern::FillAmountChanged.Subscribe(*this, &GasPumpsManager::OnFillAmountChanged);
}

void GasPumpsManager::OnFillAmountChanged(const FuelType& fuelType) {
    const auto* cisterns = CisternsManager::TryInstance();
    FuelCistern* cistern = nullptr;
    if (cisterns) {
        for (FuelCistern* each : cisterns->GetActiveCisterns()) {
            if (each->fuelType == &fuelType) {
                cistern = each;
                break;
            }
        }
    }
    // A pump counts for this fuel wherever it stands in the list, unlike the level lookup, which
    // takes only the first fuel.
    const auto offers = [&](const GasPump& pump) {
        return std::ranges::find(pump.FuelTypes, &fuelType) != pump.FuelTypes.end();
    };
    GasPump* first = nullptr;
    for (const Ref<GasPump>& pump : gasPumps) {
        if (pump && pump->IsActive() && pump->Level == 0 && offers(*pump)) {
            first = pump.Get();
            break;
        }
    }
    // One pump speaks for the fuel: the first standing pump of level 0 that offers it. Its warning
    // comes on at 1 unit or less, so 1.5 left turns it off.
    if (cistern && first) {
        first->SetLowFuelAmountInfoActive(cistern->FillAmount() <= 1);
        return;
    }
    // With no active cistern or no such pump there is nothing to warn about, so the sign is
    // cleared on the standing pumps that offer the fuel.
    for (const Ref<GasPump>& pump : gasPumps) {
        if (pump && pump->IsActive() && offers(*pump)) pump->SetLowFuelAmountInfoActive(false);
    }
}

int GasPumpsManager::GetLevelForFuelType(const FuelType* fuelType) const {
    int level = -1;
    for (const tallowin::GasPumpUpgrade* upgrade : gasPumpUpgrades) {
        // The highest unlocked level wins, even with gaps: levels 0 and 2 unlocked give 2.
        if (upgrade && upgrade->fuelType == fuelType && upgrade->IsUnlocked()) level = std::max(level, upgrade->Level);
    }
    return level;
}

void GasPumpsManager::UnlockFirstGasPumpOfType(const FuelType* fuelType) {
    for (const tallowin::GasPumpUpgrade* upgrade : gasPumpUpgrades) {
        if (upgrade && upgrade->fuelType == fuelType && !upgrade->IsUnlocked() && upgrade->Level == 0) {
            UnlockUpgrade(*upgrade, /*notify=*/false);
            return;
        }
    }
}

void GasPumpsManager::UnlockUpgrade(const tallowin::GasPumpUpgrade& /*upgrade*/, bool notify) {
    // Pumps are switched before the store's navmesh is updated, so that the update meets the new
    // set of standing pumps. The event goes last, when the pumps and the shop list have been
    // refreshed for its listeners.
    UpdateGasPumpsActive();
    RefreshGasPumpUpgrades();
    if (auto* environment = Environment::TryInstance(); environment && environment->store) {
        environment->store->UpdateNavmesh();
    }
    if (notify) GasPumpUpgrade.Raise();
}

void GasPumpsManager::RefreshGasPumpUpgrades() {
    if (ShopScreen* shop = SuppliesShop()) shop->RefreshGasPumpUpgrades();
}

void GasPumpsManager::UpdateGasPumpsActive() {
    for (const Ref<GasPump>& pump : gasPumps) {
        if (!pump) continue;
        pump->UpdateActive(GetLevelForFuelType(pump->FuelTypes.empty() ? nullptr : pump->FuelTypes.front()));
        // Labels are gone through as well, because a cistern may have come into use without any
        // change in the pump's level.
        pump->UpdateLabelsActive();
    }
}

std::vector<GasPump*> GasPumpsManager::GetActiveGasPumps() const {
    std::vector<GasPump*> active;
    for (const Ref<GasPump>& pump : gasPumps) {
        if (pump && pump->IsActive()) active.push_back(pump.Get());
    }
    return active;
}

std::vector<GasPump*> GasPumpsManager::GetFreeGasPumps() const {
    std::vector<GasPump*> free;
    for (const Ref<GasPump>& pump : gasPumps) {
        // Free means standing and not claimed: a pump is taken from the moment a car is on its way
        // to it, not only once the car has arrived.
        if (pump && pump->IsAvailableForFueling()) free.push_back(pump.Get());
    }
    return free;
}

void GasPumpsManager::AddClientToHelpNeeded(ClientCar& car, HelpTypes type) {
    const auto set = helpNeededClients.find(type);
    if (set == helpNeededClients.end() || !set->second.insert(&car).second) return;
    HelpNeededClientsChanged.Raise(type);
}

void GasPumpsManager::RemoveClientFromHelpNeeded(ClientCar& car) {
    for (auto& [type, cars] : helpNeededClients) {
        if (cars.erase(&car) > 0) {
            HelpNeededClientsChanged.Raise(type);
            // Returning straight after the event means the loop never goes on over a map that a
            // listener may have changed.
            return;
        }
    }
}

int GasPumpsManager::GetClientsHelpNeededCount(HelpTypes type) const {
    const auto set = helpNeededClients.find(type);
    return set == helpNeededClients.end() ? 0 : static_cast<int>(set->second.size());
}

int GasPumpsManager::GetClientsHelpNeededCountTotal() const {
    int total = 0;
    for (const auto& [type, cars] : helpNeededClients) total += static_cast<int>(cars.size());
    return total;
}

}  // namespace tallowin
