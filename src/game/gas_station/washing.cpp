#include "game/gas_station/washing.h"

#include "engine/scene/random.h"
#include "game/core/localization_manager.h"
#include "platform/log.h"

namespace tallowin {

std::string CleaningFluidType::LocalizedName() const {
    return LocalizationManager::GetLocalizedString(nameLocalizedString);
}

std::string CleaningFluidType::LocalizedUnit() const {
    return LocalizationManager::GetLocalizedString(unitLocalizedString);
}

float CleaningFluidType::MyStorePrice() const {
    Log::Info("return default cleaninig fluid");
    return unitPrice;
}

void CleaningFluidType::SetMyStorePrice(float /*price*/) const {
    MarketPriceChanged.Raise(*this);
}

bool WashingStation::IsAvailable() const {
    const auto* stations = WashingStationsManager::TryInstance();
    return Object().IsActive() && !isOccupied && stations && stations->GetCleaningFluidAmount(0) > 0;
}

void WashingStationsManager::OnCreated() {
    Singleton::OnCreated();
    if (!washingStationsContainer) return;
    for (WashingStation* station : washingStationsContainer->FindAllInChildren<WashingStation>()) {
        washingStations.emplace_back(station);
    }
}

WashingStation* WashingStationsManager::GetWashingStation() const {
    if (washingStations.empty()) return nullptr;
    return washingStations[Random::Range(0, static_cast<int>(washingStations.size()))].Get();
}

float WashingStationsManager::GetCleaningFluidAmount(int index) const {
    if (index < 0 || index >= static_cast<int>(cleaningFluidTypes.size()) || !cleaningFluidTypes[index]) return 0;
    return cleaningFluidTypes[index]->GetAmount();
}

const CleaningFluidType* WashingStationsManager::FluidWithId(int productId) const {
    for (const CleaningFluidType* fluid : cleaningFluidTypes) {
        if (fluid && fluid->productId == productId) return fluid;
    }
    return nullptr;
}

void WashingStationsManager::IncreaseCleaningFluidAmount(int productId, int amount) {
    const CleaningFluidType* fluid = FluidWithId(productId);
    if (!fluid) return;
    fluid->AddAmount(static_cast<float>(amount));
    CleaningFluidAmountChanged.Raise(*fluid);
}

void WashingStationsManager::DecreaseCleaningFluidAmount(int productId, int amount) {
    const CleaningFluidType* fluid = FluidWithId(productId);
    if (!fluid) return;
    fluid->DecreaseAmount(static_cast<float>(amount));
    CleaningFluidAmountChanged.Raise(*fluid);
}

}  // namespace tallowin
