// The counter where shoppers queue, lay out their goods and pay. The player or a hired cashier scans the goods and
// takes the money.
#pragma once

#include <string>
#include <vector>

#include "game/clients/checkout_type.h"
#include "game/core/interfaces.h"
#include "game/interaction/interactable.h"

namespace tallowin {

class ChangeLabels;
class Collider;
class ShopProduct;
class StoreClient;
class WorldLabel;

class Checkout : public Interactable, public ILeavable {
public:
    Ref<SceneObject> PlayerPosition;
    Ref<SceneObject> PlayerLeftPosition;
    Ref<SceneObject> WorkerPosition;
    Ref<SceneObject> ClientPosition;
    // The first is at the counter.
    std::vector<Ref<SceneObject>> queuePositions;
    std::vector<Ref<SceneObject>> productPositions;
    Ref<SceneObject> changeSpawnPoint;
    Ref<SceneObject> changePoint;
    Ref<SceneObject> CardPos;
    // Scanned products fly here.
    Ref<SceneObject> CheckoutBag;

    ActionData CheckoutAction;
    ActionData LeaveAction;

    Ref<WorldLabel> toPayAmount;
    Ref<ChangeLabels> CashPaymentView;
    Ref<SceneObject> CardPaymentView;
    Ref<WorldLabel> TerminalValue;
    Ref<SceneObject> PaymentCorrect;
    Ref<tallowin::Collider> Collider;

    // On the belt, and not yet scanned.
    std::vector<Ref<ShopProduct>> CheckoutedProducts;
    Ref<StoreClient> CurrentClient;

    // The queue.
    SceneObject& GetCheckoutPosition() const { return *queuePositions[0]; }
    SceneObject& GetQueuePosition() const { return *queuePositions[1]; }
    // Null when every spot is taken.
    SceneObject* GetNextQueuePosition() const;
    bool HasMaxQueue() const;
    void AddToQueue(StoreClient& client);
    void RemoveFromQueue(StoreClient& client);
    bool ClientExist(const StoreClient& client) const;
    int GetQueueLength() const { return static_cast<int>(clientsQueue.size()); }
    bool CheckCanCheckout(const StoreClient& client) const;

    // The sale.
    void StartCheckout(StoreClient& client);
    void AddProductToCheckout(ShopProduct& product);
    void OnProductScanned(ShopProduct& product);
    void StartPayment(CheckoutType type);
    void UpdateToPay(CheckoutType type);
    // The cashier's way: always the exact amount.
    void AutoProceedWithPayment();
    void HandlePaymentCorrect(float rawIncome, float income, int productsCount);

    // Who works it.
    bool PlayerInCheckout() const { return playerInCheckout; }
    bool IsOccupiedByWorker() const { return _isOccupiedByWorker; }
    void SetIsOccupiedByWorker(bool value);
    void Leave() override;

    void OnInteractionAction(InteractionSystem& system) override;
    const ActionData* GetDefaultAction(InteractionSystem& /*system*/) override { return &CheckoutAction; }
    std::vector<ActionData> GetAvailableActions(InteractionSystem& system) override;

private:
    std::vector<Ref<StoreClient>> clientsQueue;
    bool playerInCheckout = false;
    bool _isOccupiedByWorker = false;
};

}  // namespace tallowin
