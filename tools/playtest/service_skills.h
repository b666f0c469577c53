// Buying services, hiring the cashier and watching her work, by input alone. Services go by their ids in
// data/services.json.
#pragma once

#include <string_view>

#include "playtest/robot.h"

namespace tallowin {

class StoreService;
class WorkerNPC;

StoreService& FindService(std::string_view id);
// Null while nobody hired is about.
WorkerNPC* FindWorker();

// Each walks to the computer, buys, sits through whatever is revealed, and leaves the computer again.
void BuyService(Robot& robot, std::string_view id);
void HireCashier(Robot& robot, int days);

// Their steps.
void OpenServicesTab(Robot& robot);
void PressBuyService(Robot& robot, std::string_view id);
void LeaveServicesTab(Robot& robot);

void WaitForCashierAtTill(Robot& robot);
// Waits until the cashier's next sale is booked, and returns how many products it had. Throws Stuck unless the money
// rose by the price of them all.
int WatchCashiersSale(Robot& robot);

// Not a skill: restarts from a save with an open, stocked store, two full and two empty boxes in the delivery bay, and
// the level and the money for every service.
void RestartReadyForServices(Robot& robot);

}  // namespace tallowin
