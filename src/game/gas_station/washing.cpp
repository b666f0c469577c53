/*
 * Runs the car wash: its price, its stations and the cleaning fluid they share.
 * WashingStationsManager gathers the stations when created, and its Init then has each one
 * subscribe to price and fluid changes, which keep the price label and the low-supply sign
 * current. A wash runs either on a timer or by hand, and both use the same spray. Fluid is kept by
 * type in the manager and not by station, so one change of amount reaches every station's sign.
 */
#include "game/gas_station/washing.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/random.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/gas_station/client_car.h"
#include "game/store/price_label.h"
#include "game/store/screens/priced_item.h"
#include "platform/log.h"

namespace tallowin {

void WashingData::SetMyStorePrice(float price) const {
    ProductData::SetMyStorePrice(price);
    // Raised after the price is stored, because the stations' labels read it back from the washing
    // data.
    PriceChanged.Raise();
}

// Neither a name nor a cost of its own; the lowest price and the largest charge stay those of the item before.
PricedItem PricedWashing(const WashingData& washing) {
    // The two functions hold the washing by reference, so it must outlive the returned item. With
    // a factor of 2 and a market price of 15, the highest price is 30.
    return {.name = washing.GetName(),
            .pictured = &washing,
            .unitPrice = washing.unitPrice,
            .hasCost = false,
            .marketPrice = washing.marketPrice,
            .maxValue = washing.maxPriceFactor * washing.marketPrice,
            .getPrice = [&washing] { return washing.MyStorePrice(); },
            .setPrice = [&washing](float price) { washing.SetMyStorePrice(price); }};
}

void WashingStation::Init() {
    UpdatePriceLabel();
    if (priceLabel) {
        priceLabel->OverridenOnInteractionAction = [this] {
            // The washing is looked up when the label is used, not when Init runs, so it may be
            // set or changed later.
            if (washingData) GameManager::Instance().ShowPriceChangeLabel(PricedWashing(*washingData));
        };
    }
    CanInteract = false;
    SetArrowActive(false);
    WashingData::PriceChanged.Subscribe(*this, &WashingStation::UpdatePriceLabel);
    WashingStationsManager::CleaningFluidAmountChanged.Subscribe(
        *this, [this](const CleaningFluidType&) { UpdateLowSupplyInfoActive(); });
    // The event tells only of changes, so the sign's first state has to be worked out here.
    UpdateLowSupplyInfoActive();
}

void WashingStation::OnDestroyed() {
    WashingData::PriceChanged.Unsubscribe(*this);
    WashingStationsManager::CleaningFluidAmountChanged.Unsubscribe(*this);
}

void WashingStation::SetArrowActive(bool flag) {
    if (arrow) arrow->SetActive(flag);
}

void WashingStation::SetLowSupplyAmountInfoActive(bool flag) {
    if (lowSupplyInfo) lowSupplyInfo->SetActive(flag);
}

void WashingStation::UpdatePriceLabel() {
    if (!priceLabel || !washingData) return;
    priceLabel->Object().SetActive(true);
    priceLabel->UpdatePrice(washingData->MyStorePrice());
}

void WashingStation::UpdateLowSupplyInfoActive() {
    const auto* stations = WashingStationsManager::TryInstance();
    // Only the first fluid counts. At an amount of 1 the sign is already on while IsAvailable
    // still lets cars in; with no manager it is on too.
    SetLowSupplyAmountInfoActive(!stations || stations->GetCleaningFluidAmount(0) <= 1);
}

namespace {

// Over the car's roof, so that the foam rains down on it.
constexpr float kSprayHeight = 2.2f;

}  // namespace

void WashingStation::Spray(float rate) {
    if (!WashingParticles) return;
    // The spray follows the car of the current wash, so callers set clientCar first. Without a car
    // body it stays where it last was.
    if (clientCar && clientCar->bodyRenderer) {
        WashingParticles->Object().SetPosition(clientCar->bodyRenderer->Object().Position() + kUp * kSprayHeight);
    }
    WashingParticles->rate = rate;
    WashingParticles->emissionEnabled = true;
    WashingParticles->Play();
}

void WashingStation::StartAutoWashing(ClientCar& car, std::function<void()> completed) {
    isAutoWashingOn = true;
    clientCar = car;
    Spray(kAutoWashingRate);
    StartRoutine(AutoWash(std::move(completed)));
}

// The callback is taken by value so that it lives in the routine across the wait; a reference
// could dangle by the time it is called.
Routine WashingStation::AutoWash(std::function<void()> completed) {
    co_await Seconds(AutoWashingDuration);
    EndAutoWashing(completed);
}

void WashingStation::EndAutoWashing(const std::function<void()>& completed) {
    if (clientCar) clientCar->SetIsDirty(false);
    if (WashingParticles) {
        WashingParticles->emissionEnabled = false;
        WashingParticles->Stop();
    }
    isAutoWashingOn = false;
    // Runs last, when the car is clean and isAutoWashingOn is off, so the callback may start
    // another wash at once. An empty callback is skipped.
    if (completed) completed();
}

// Only remembers the car; the spray starts when the tool hits, and
// EnableWashingParticlesOnWashingToolHit does nothing until a car is set.
void WashingStation::StartWashingByHand(ClientCar& car) {
    clientCar = car;
}

void WashingStation::PickUpWashingGun() {
    if (washingGun) washingGun->SetActive(false);
}

void WashingStation::ReleaseWashingGun() {
    if (washingGun) washingGun->SetActive(true);
}

void WashingStation::EnableWashingParticlesOnWashingToolHit() {
    Log::Info("EnableWashingParticlesOnWashingToolHit");
    if (!clientCar) return;
    Spray(kHandWashingRate);
}

void WashingStation::DisableWashingParticlesOnWashingToolHit() {
    Log::Info("DisableWashingParticlesOnWashingToolHit");
    // Stops new particles but does not call Stop, unlike the end of an automatic wash; the next
    // hit turns emission on again.
    if (WashingParticles) WashingParticles->emissionEnabled = false;
}

void WashingStation::OnInteractionAction(InteractionSystem& /*system*/) {
    // A copy: the handler may drop itself.
    const auto actions = onPlayerInteraction;
    // An action added by one of these handlers waits for the next interaction, as the loop runs
    // over the copy.
    for (const auto& action : actions) action();
}

bool WashingStation::IsAvailable() const {
    const auto* stations = WashingStationsManager::TryInstance();
    // Any amount above 0 will do, even 0.5, and only the first fluid is looked at.
    return Object().IsActive() && !isOccupied && stations && stations->GetCleaningFluidAmount(0) > 0;
}

void WashingStationsManager::OnCreated() {
    Singleton::OnCreated();
    if (!washingStationsContainer) return;
    // The search is made once, so a station put under the container later is not on the list and
    // gets no Init from the manager.
    for (WashingStation* station : washingStationsContainer->FindAllInChildren<WashingStation>()) {
        washingStations.emplace_back(station);
    }
}

void WashingStationsManager::Init() {
    for (const Ref<WashingStation>& station : washingStations) {
        if (station) station->Init();
    }
}

WashingStation* WashingStationsManager::GetWashingStation() const {
    // Null tells the delivery side that there is nowhere to pour, and the order is then dropped.
    if (washingStations.empty()) return nullptr;
    // The upper bound must stay exclusive: three stations give an index of 0, 1 or 2. Whether the
    // station is occupied plays no part.
    return washingStations[Random::Range(0, static_cast<int>(washingStations.size()))].Get();
}

float WashingStationsManager::GetCleaningFluidAmount(int index) const {
    // A missing fluid reads as 0, so stations are unavailable and show the low-supply sign instead
    // of failing.
    if (index < 0 || index >= static_cast<int>(cleaningFluidTypes.size()) || !cleaningFluidTypes[index]) return 0;
    return cleaningFluidTypes[index]->GetAmount();
}

// The first fluid with the id wins; empty slots are passed over.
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
    // Raised after the change, so listeners read the new amount. An unknown id changes nothing and
    // raises nothing.
    CleaningFluidAmountChanged.Raise(*fluid);
}

void WashingStationsManager::DecreaseCleaningFluidAmount(int productId, int amount) {
    const CleaningFluidType* fluid = FluidWithId(productId);
    if (!fluid) return;
    fluid->DecreaseAmount(static_cast<float>(amount));
    CleaningFluidAmountChanged.Raise(*fluid);
}

}  // namespace tallowin
