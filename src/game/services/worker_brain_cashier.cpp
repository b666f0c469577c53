#include "game/services/worker_brain_cashier.h"

#include "engine/scene/time.h"
#include "game/checkout/checkout.h"
#include "game/clients/car_client.h"
#include "game/clients/store_client.h"
#include "game/clients/walking_client.h"
#include "game/core/environment.h"
#include "game/core/game_time_manager.h"
#include "game/services/store_services_manager.h"
#include "game/services/worker_npc.h"
#include "game/services/worker_service.h"
#include "game/store/shop_product.h"
#include "game/store/store.h"

namespace tallowin {
namespace {

constexpr float kFaceCheckoutTime = 0.7f;

}  // namespace

std::unique_ptr<IWorkerBrain> WorkerBrainProviderCashier::Get(WorkerNPC& npc,
                                                              const WorkerService& workerService) const {
    return std::make_unique<WorkerBrainCashier>(npc, workerService, _actionTickDelay, _collectPaymentActionDelay);
}

WorkerBrainCashier::WorkerBrainCashier(WorkerNPC& npc, const WorkerService& service, float actionTickDelay,
                                       float collectPaymentActionDelay)
    : _npc(npc),
      _actionTickDelay(actionTickDelay),
      _collectPaymentActionDelay(collectPaymentActionDelay),
      workerService(service) {}

void WorkerBrainCashier::Initialize() {
    _state = State::WalkingToCheckout;
    _checkout = Environment::Instance().store->GetCheckouts().front();
    _npc.Walk(_checkout->WorkerPosition->Position(), [this] { OnCheckoutReached(); });

    GameTimeManager::e_OnDayStateChanged.Subscribe(_npc, [this](DayStateType state) {
        if (state == DayStateType::Night) shouldGoHome = true;
    });
    StoreServicesManager::Instance().ServiceDidStopped.Subscribe(_npc, [this](const StoreService& stopped) {
        if (&stopped == &workerService) shouldGoHome = true;
    });
}

void WorkerBrainCashier::Shutdown() {
    GameTimeManager::e_OnDayStateChanged.Unsubscribe(_npc);
    StoreServicesManager::Instance().ServiceDidStopped.Unsubscribe(_npc);
    // One who never got to the till must not take it from a colleague.
    if (_checkout->WorkerNpc.Get() != &_npc) return;
    _checkout->SetIsOccupiedByWorker(false);
    _checkout->WorkerNpc = nullptr;
}

void WorkerBrainCashier::OnCheckoutReached() {
    // With no way home, the walk to work goes on after the worker was sent off.
    if (_npc.State != WorkerState::Working) return;

    const Vec3 toCheckout = Flat(_checkout->Object().Position() - _npc.Object().Position());
    _npc._walkingClient->TurnTo(LookRotation(toCheckout), kFaceCheckoutTime);
    waitForFreeCheckout = true;
    TryTakeCheckout();
}

void WorkerBrainCashier::TryTakeCheckout() {
    if (waitForFreeCheckout && !_checkout->PlayerInCheckout() && !_checkout->IsOccupiedByWorker()) SetOnCheckout();
}

void WorkerBrainCashier::SetOnCheckout() {
    _state = State::WaitingForClient;
    waitForFreeCheckout = false;
    _checkout->SetIsOccupiedByWorker(true);
    _checkout->WorkerNpc = _npc;
}

void WorkerBrainCashier::Tick() {
    const bool isBetweenSales = _state == State::WalkingToCheckout || _state == State::WaitingForClient;
    if (shouldGoHome && isBetweenSales) return _npc.GoHome();

    _actionTickTimer -= Time::Delta();
    if (_actionTickTimer > 0) return;
    ResetTimer();
    ActionStep();
}

void WorkerBrainCashier::ActionStep() {
    switch (_state) {
        case State::WalkingToCheckout: return TryTakeCheckout();
        case State::WaitingForClient: return WaitForClient();
        case State::ScanningItems: return ScanItem();
        case State::CollectingPayment: return CollectPayment();
    }
}

void WorkerBrainCashier::WaitForClient() {
    _npc.PlayIdleAnimation();
    const Ref<StoreClient> client = _checkout->CurrentClient;
    if (_checkout->GetQueueLength() == 0 || !client) return;
    // The player may have scanned everything and left before taking the money. A driver from the forecourt owes for
    // his fuel or his wash with nothing on the belt.
    const ICarClient* car = client->ClientCar();
    const bool owesForForecourt = car && car->CheckoutBill() > 0;
    if (!_checkout->CheckoutedProducts.empty() || client->StartedPayment || owesForForecourt) {
        _state = State::ScanningItems;
    }
}

void WorkerBrainCashier::ScanItem() {
    _npc.PlayInteractionAnimation();
    const std::vector<Ref<ShopProduct>>& belt = _checkout->CheckoutedProducts;
    // One that has not landed yet stays on the belt, and is tried again.
    if (!belt.empty()) belt.back()->TryForceScanProduct();
    if (!belt.empty()) return;

    _state = State::CollectingPayment;
    // Never set back: only the first sale is a quick one.
    _actionTickDelay = _collectPaymentActionDelay;
    if (_checkout->CurrentClient) _checkout->CurrentClient->StartPayment();
}

void WorkerBrainCashier::CollectPayment() {
    _npc.PlayInteractionAnimation();
    _checkout->AutoProceedWithPayment();
    _state = State::WaitingForClient;
}

}  // namespace tallowin
