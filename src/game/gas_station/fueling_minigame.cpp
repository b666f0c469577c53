/*
 * Runs one round of fueling: StartNew sets a target price and amount, HandleHoldFuel pours while
 * the player holds, and FinishFueling reports target and result to the callback. FrameTick must
 * keep running between them, since it ends the pause that begins when the target is passed.
 */
#include "game/gas_station/fueling_minigame.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "game/gas_station/client_car.h"
#include "game/gas_station/fuel_cistern.h"
#include "game/gas_station/fuel_type.h"
#include "game/gas_station/fueling_screen.h"
#include "game/store/screens/priced_item.h"

namespace tallowin {
namespace {

constexpr float kLeastTargetPrice = 50;

}  // namespace

// With 100 units at 2.99 the stock is worth 299, cut to 290; a wish of 7 tens asks for 70, so 70
// wins. The floor of 50 comes last and holds even for an empty cistern.
float FuelingTargetPrice(float cisternAmount, float unitPrice, int wishTens) {
    const float cisternValue = std::floor(cisternAmount * unitPrice / 10) * 10;
    const auto wish = static_cast<float>(wishTens * 10);
    return std::max(std::min(cisternValue, wish), kLeastTargetPrice);
}

float FuelingHoldMultiplier(float heldSeconds) {
    if (heldSeconds < 1) return 0.25f;
    if (heldSeconds < 2) return 0.5f;
    return 1;
}

// Pouring slows near the target from either side, as the caller passes an absolute distance: 3
// units away gives 0.5, and 0.4 away gives 0.1.
float FuelingStepFactor(float distanceToTarget) {
    if (distanceToTarget >= 5) return 1;
    if (distanceToTarget >= 2.5f) return 0.5f;
    if (distanceToTarget >= 1) return 0.25f;
    return 0.1f;
}

void FuelingMinigameManager::StartNew(ClientCar& client, const FuelType* type,
                                      std::function<void(const FuelingFinishContext&)> finish) {
    car = client;
    fuelType = type;
    fueledAmount = 0;
    const float unitPrice = type ? type->MyStorePrice() : 0;
    const auto* cisterns = CisternsManager::TryInstance();
    const FuelCistern* cistern = cisterns ? cisterns->FindCisternWithFuelType(type) : nullptr;
    targetFuelPrice = FuelingTargetPrice(cistern ? cistern->FillAmount() : 0, unitPrice, Random::Range(5, 11));
    // A target of 70 at 2.99 becomes 23.41 units. A price of zero gives 0 instead of a division by
    // zero.
    targetFuelAmount = unitPrice > 0 ? RoundedToCents(targetFuelPrice / unitPrice) : 0;
    maxFuelAmount = targetFuelAmount + kMaxOverTarget;
    onFinish = std::move(finish);
    if (auto* screen = FuelingScreen::TryInstance()) screen->Show();
    stopped = false;
    stop = false;
}

void FuelingMinigameManager::HandleHoldFuel(float holdMultiplier) {
    const float factor = FuelingStepFactor(std::abs(targetFuelAmount - fueledAmount));
    if (!stop) {
        if (fueledAmount < maxFuelAmount) {
            fueledAmount += factor * Time::Delta() * fuelingSpeed * holdMultiplier;
        } else {
            OnExcededMaxAmount.Raise();
        }
    }
    // stop is the pause itself, and stopped remembers that it has happened, so a round pauses once
    // and the player can then pour on up to the maximum.
    if (!stopped && fueledAmount > targetFuelAmount) {
        stopped = true;
        stop = true;
        stoppedTime = Time::Now();
    }
}

void FuelingMinigameManager::FrameTick() {
    if (stop && Time::Now() - stoppedTime > stoppedTimeMax) stop = false;
}

float FuelingMinigameManager::GetFueledAmountPrice() const {
    return fuelType ? fueledAmount * fuelType->MyStorePrice() : 0;
}

void FuelingMinigameManager::FinishFueling() {
    // The callback is taken out before it runs, so a second call does nothing and the callback may
    // itself start a new round.
    const auto finish = std::exchange(onFinish, nullptr);
    if (!finish) return;
    finish({.TargetFuelAmount = targetFuelAmount,
            .DoneFuelAmount = fueledAmount,
            .TargetFuelPrice = targetFuelPrice,
            .DoneFuelPrice = GetFueledAmountPrice()});
}

}  // namespace tallowin
