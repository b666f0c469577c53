// What a rewarded video pays for.
#pragma once

namespace tallowin {

enum class RewardedType {
    SPEED_UP_DEILIVERY,
    ADDITIONAL_DOLLARS_10,
    ADDITIONAL_PREMIUM_10,
    SPEED_UP_FUEL_DELIVERY,
    SPEED_UP_CLEANING_FLUID_DELIVERY,
    SPEED_UP_JOB,
};

}  // namespace tallowin
