// Filling a car's tank by hand: the player holds the pump button until the counter shows the price that the driver
// asked for. The pump slows down near the target and stops for a moment when it passes it.
#pragma once

#include <functional>

#include "engine/scene/event.h"
#include "game/core/singleton.h"

namespace tallowin {

class ClientCar;
class FuelType;

struct FuelingFinishContext {
    float TargetFuelAmount = 0;
    float DoneFuelAmount = 0;
    float TargetFuelPrice = 0;
    float DoneFuelPrice = 0;
};

// Whole tens of dollars of what the cistern holds, the driver's wish, and never under $50.
float FuelingTargetPrice(float cisternAmount, float unitPrice, int wishTens);
// The hold's own speed-up: a quarter for the first second, a half for the next, then all of it.
float FuelingHoldMultiplier(float heldSeconds);
// The pump's slow-down as the counter nears the target amount.
float FuelingStepFactor(float distanceToTarget);

class FuelingMinigameManager : public Singleton<FuelingMinigameManager> {
public:
    // Units a second at full speed.
    float fuelingSpeed = 4;
    float stoppedTimeMax = 0.3f;

    // The pump can give no more: the button goes.
    Event<> OnExcededMaxAmount;

    void StartNew(ClientCar& client, const FuelType* type, std::function<void(const FuelingFinishContext&)> finish);
    void HandleHoldFuel(float holdMultiplier);
    float GetFueledAmountPrice() const;
    void FinishFueling();

    const FuelType* CurrentFuelType() const { return fuelType; }
    float TargetFuelPrice() const { return targetFuelPrice; }
    float TargetFuelAmount() const { return targetFuelAmount; }
    float FueledAmount() const { return fueledAmount; }
    float MaxFuelAmount() const { return maxFuelAmount; }
    bool IsRunning() const { return static_cast<bool>(onFinish); }

    void FrameTick() override;

private:
    // Over the target, more may be poured, but no more than this.
    static constexpr float kMaxOverTarget = 10;

    Ref<ClientCar> car;
    const FuelType* fuelType = nullptr;
    float targetFuelPrice = 0;
    float targetFuelAmount = 0;
    float fueledAmount = 0;
    float maxFuelAmount = 0;
    std::function<void(const FuelingFinishContext&)> onFinish;
    bool stopped = false;
    bool stop = false;
    double stoppedTime = 0;
};

}  // namespace tallowin
