// How the log and the analytics spell a kind of rewarded video.
#pragma once

#include <string_view>

#include "game/core/rewarded_type.h"

namespace tallowin {

constexpr std::string_view NameOf(RewardedType type) {
    switch (type) {
        case RewardedType::SPEED_UP_DEILIVERY: return "SPEED_UP_DEILIVERY";
        case RewardedType::ADDITIONAL_DOLLARS_10: return "ADDITIONAL_DOLLARS_10";
        case RewardedType::ADDITIONAL_PREMIUM_10: return "ADDITIONAL_PREMIUM_10";
        case RewardedType::SPEED_UP_FUEL_DELIVERY: return "SPEED_UP_FUEL_DELIVERY";
        case RewardedType::SPEED_UP_CLEANING_FLUID_DELIVERY: return "SPEED_UP_CLEANING_FLUID_DELIVERY";
        case RewardedType::SPEED_UP_JOB: return "SPEED_UP_JOB";
    }
    return {};
}

}  // namespace tallowin
