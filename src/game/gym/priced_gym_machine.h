// A gym machine's use, as the price screen shows it. The screen may move the price, but a use keeps costing its price.
#pragma once

#include "game/gym/gym_machine_data.h"
#include "game/store/screens/priced_item.h"

namespace tallowin {

PricedItem PricedGymMachine(const GymMachineData& machine);

}  // namespace tallowin
