// The cashier's mind: walk to the first checkout, take it once it is free, and serve the queue one action at a time.
#pragma once

#include "engine/scene/ref.h"
#include "game/services/worker_brain.h"

namespace tallowin {

class Checkout;

class WorkerBrainCashier : public IWorkerBrain {
public:
    // The worker owns its brain.
    WorkerBrainCashier(WorkerNPC& npc, const WorkerService& service, float actionTickDelay,
                       float collectPaymentActionDelay);

    void Initialize() override;
    void Shutdown() override;
    void Tick() override;
    void ResetTimer() override { _actionTickTimer = _actionTickDelay; }

private:
    enum class State { WalkingToCheckout, WaitingForClient, ScanningItems, CollectingPayment };

    void OnCheckoutReached();
    void TryTakeCheckout();
    void SetOnCheckout();
    void ActionStep();
    void WaitForClient();
    void ScanItem();
    void CollectPayment();

    State _state = State::WalkingToCheckout;
    Ref<Checkout> _checkout;
    WorkerNPC& _npc;
    float _actionTickTimer = 0;
    float _actionTickDelay;
    float _collectPaymentActionDelay;
    const WorkerService& workerService;
    bool shouldGoHome = false;
    bool waitForFreeCheckout = false;
};

class WorkerBrainProviderCashier : public WorkerBrainProvider {
public:
    // Seconds between two actions: up to the end of the day's first sale, and from then on.
    float _actionTickDelay = 0.1f;
    float _collectPaymentActionDelay = 2;

    std::unique_ptr<IWorkerBrain> Get(WorkerNPC& npc, const WorkerService& workerService) const override;
};

}  // namespace tallowin
