/*
 * Prices a hire by its length, and turns the start of a cashier's hire into a spawned worker
 * unless it is night.
 */
#include "game/services/worker_service.h"

#include <algorithm>

#include "game/core/game_time_manager.h"
#include "game/services/worker_manager.h"
#include "platform/log.h"

namespace tallowin {

// The length is clamped first: 10 days count as 7, so the discount is 6 and the result is 7 *
// Price - 6.
int WorkerService::GetPrice(int daysCount, int& discount) const {
    const int days = std::clamp(daysCount, MinDays, MaxDays);
    discount = days - 1;
    return Price * days - discount;
}

void CashierWorkerService::StartService() {
    Log::Info("Try start service: CashierWorkerService");
    // The morning starts the service again.
    if (GameTimeManager::Instance().CurrentDayState == DayStateType::Night) return Log::Info("return");

    Log::Info("Try start: CashierWorkerService");
    WorkerManager::Instance().SpawnWorker(*brainProvider, *this);
}

}  // namespace tallowin
