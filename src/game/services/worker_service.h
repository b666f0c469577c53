// The hire of a worker for some days. It is priced and paid on the hiring screen, always in premium currency.
#pragma once

#include "game/catalogue/buyable.h"
#include "game/services/store_service.h"
#include "game/services/worker_brain.h"

namespace tallowin {

class WorkerService : public StoreService, public IBuyable {
public:
    static constexpr int MinDays = 1;
    static constexpr int MaxDays = 7;

    std::unique_ptr<WorkerBrainProvider> brainProvider;

    bool CanRun() const override { return true; }
    // Empty by design: each kind of hire brings its own worker.
    void StartService() override {}
    bool CanAfford() const override { return true; }

    float GetPrice() const override { return static_cast<float>(Price); }
    std::string GetName() const override { return NameKey; }
    // Each day after the first costs one less.
    int GetPrice(int daysCount, int& discount) const;
};

// Stopping it does nothing here: the cashier hears of it, finishes the sale and goes home.
class CashierWorkerService : public WorkerService {
public:
    void StartService() override;
};

}  // namespace tallowin
