// The counter where shoppers queue, lay out their goods and pay. The player or a hired cashier scans the goods and
// takes the money.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/checkout/payment_rules.h"
#include "game/clients/checkout_type.h"
#include "game/core/interfaces.h"
#include "game/interaction/interactable.h"

namespace tallowin {

class ChangeLabels;
class ICarClient;
class Collider;
class ProductData;
class ShopProduct;
class StoreClient;
class TillView;
class WorkerNPC;
class WorldLabel;
enum class InitialIteractionHint;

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
    // The lines of a gas-station sale, on a till that has them: one for fuel, one for a wash.
    Ref<SceneObject> fuelingWashingLabels;
    Ref<SceneObject> fuelingLabel;
    Ref<SceneObject> washingLabel;
    Ref<tallowin::Collider> Collider;
    // Shut at its local origin.
    Ref<SceneObject> drawer;
    Ref<TillView> tillView;

    // On the belt, and not yet scanned.
    std::vector<Ref<ShopProduct>> CheckoutedProducts;
    // From the start of a sale until it is paid.
    Ref<StoreClient> CurrentClient;
    // The hired cashier who runs it.
    Ref<WorkerNPC> WorkerNpc;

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
    // Bills every machine that the gym visitor at the counter used.
    void OnGymBandScanned();
    void UpdateToPay(CheckoutType type);
    float AmountDue() const { return currentPayment; }

    // The payment: checkout_payment.cpp.
    void StartPayment(CheckoutType type);
    // The checkout at which the player stands, if a payment of this kind is under way there.
    static Checkout* AwaitingPlayer(CheckoutType type);
    // Draws what a shopper hands over for an amount due.
    static float GetCashRecieved(float toRound);
    bool CanGiveMoreChange() const;
    void AddMoreChange(const std::string& model, float value);
    void ResetChange();
    ChangeResult ConfirmChange();
    float RequiredChange() const { return requiredChange; }
    float CurrentChange() const { return currentChange; }
    bool TryPayWithCard(float value);
    void UpdateTerminalVal(const std::string& value);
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
    // For a player's first few sales.
    static void ShowFirstCheckoutsHint(InitialIteractionHint hint, bool left);
    void InteractionCorrect(InteractionSystem& system);
    void SetPlayerInCheckout(bool flag);
    void ClearPlayersActions() const;
    std::size_t RoomyBeltSpotFor(const ProductData& kind) const;
    Routine ReadyOnceLanded(Ref<ShopProduct> product);
    void AnimateScan();
    int ScannedCount() const { return static_cast<int>(toBePaid.size()); }

    void ShowPaymentScreen();
    void HidePaymentScreen();
    void HideFuelingWashingLabels() const;
    void BillForecourtSale(const ICarClient& car);
    void SlideDrawer(bool open) const;
    void SweepChangeTo(Vec3 point);
    void ClearPaymentViews();
    Routine ShowTickAndResetView();

    std::vector<Ref<StoreClient>> clientsQueue;
    std::vector<Ref<ShopProduct>> toBePaid;
    std::size_t currentProductPos = 0;
    float currentPayment = 0;
    Tween amountPunch;

    // From when the cash or the card is taken until the sale is booked.
    std::optional<CheckoutType> openPayment;
    float currentChange = 0;
    float requiredChange = 0;
    std::vector<Ref<SceneObject>> changeModels;
    Vec3 currentChangePoint;

    bool resetingView = false;
    bool playerInCheckout = false;
    bool _isOccupiedByWorker = false;
};

}  // namespace tallowin
