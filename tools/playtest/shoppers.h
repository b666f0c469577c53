// Gives the robot a shop that shoppers come to, and lets it wait for them.
#pragma once

#include <functional>
#include <string_view>

#include "playtest/robot.h"

namespace tallowin {

class StoreClient;

// Restarts from a save in which the store is open and has two more cupboards, with three kinds of goods on each.
// They sell at `priceFactor` times the market price.
void RestartInOpenShop(Robot& robot, float priceFactor = 1);

// The first shopper for whom the test holds.
StoreClient& WaitForShopper(Robot& robot, std::string_view awaited, const std::function<bool(StoreClient&)>& test);
StoreClient& WaitForAnyShopper(Robot& robot);
// With their goods on the belt.
StoreClient& WaitForShopperAtCounter(Robot& robot);

}  // namespace tallowin
