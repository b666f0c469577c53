// The body and will of everyone who comes to do business. A shopper walks from shelf to shelf, fills a bag, queues,
// pays and leaves; the other roles borrow its walk, its speech bubbles and its hand-to-hand payment.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/clients/checkout_type.h"

namespace tallowin {

class Checkout;
class ClientModel;
class GymBandObject;
class GymMachine;
class ICarClient;
class StoreClientGymMachineAccessoryJoint;
struct GymMachineTypeData;
class GymMachineData;
class NegotiationsClient;
class PaymentObject;
class ProductData;
class ShelvesList;
class ShopProduct;
class Tween;
class Vehicle;
class WalkingClient;
struct ActiveJobDatabox;

// What the current walk leads to.
enum class ClientDestionation { Shelf, Queue, Checkout, Exit, GymMachine, GymBandTable, StoreDoor, Vehicle };

enum class ClientCantUseGymMachineTypes { Unknown, GymMachineIsDirty, GymMachineIsBroken, GymMachineIsOccupied };

// The most that a gym visitor buys after training, by the store level counted from 0.
int GymVisitorMostProducts(int storeLevel);

class StoreClient : public Component {
public:
    // The bag, the hand that takes a product, and the hand that offers cash or a card.
    Ref<SceneObject> BoughtProductParent;
    Ref<SceneObject> HandProductPos;
    Ref<SceneObject> MoneyPos;
    // Where the speech bubbles point.
    Ref<SceneObject> InfoPos;
    Ref<SceneObject> GymBandPos;
    // Where a machine's accessories go while the client trains.
    std::vector<Ref<StoreClientGymMachineAccessoryJoint>> GymMachineAccessoryJoints;
    // Carries the body; it is straightened in the queue and at the counter.
    Ref<SceneObject> Pivot;
    Ref<WalkingClient> walkingClient;
    Ref<NegotiationsClient> negotiationsClient;
    Ref<ClientModel> clientModel;

    // Degrees a second, when turning to a shelf or a vehicle.
    float rotateSpeed = 360;
    // How often the client looks for room in a queue before giving up, and how long it waits in between.
    int maxTries = 10;
    float nextTryTimeout = 2;
    float nextTryGetGymMachineTimeout = 3;

    // The checkout whose queue the client has joined.
    Ref<Checkout> checkout;
    // Chosen when the payment starts.
    tallowin::CheckoutType CheckoutType = tallowin::CheckoutType::Cash;
    bool StartedPayment = false;
    // The workshop job that this client brought.
    std::shared_ptr<tallowin::ActiveJobDatabox> ActiveJobDatabox;
    // The vehicle that this client has come for.
    Ref<Vehicle> TargetVehicle;
    // The client's look, as its spawner counts them.
    int NpcIndex = 0;

    // Where to next, and leaving: store_client.cpp.

    void SetNpcIndex(int i) { NpcIndex = i; }
    // The car that brought this client to the forecourt; null for everyone who came on foot.
    ICarClient* ClientCar() const;
    ClientDestionation CurrentDestination() const { return currentDestination; }
    // Only walks out; ClientManager::LeaveShop also takes the client off the lists.
    void LeaveShop(SceneObject& leave);

    void OnDestroyed() override;

    // At the shelves: store_client_shopping.cpp.

    // These answer whether the walk has started.
    bool GoToFirstCupboard(ShelvesList& board, int desiredProds);
    bool GoToCupboard(ShelvesList& board);
    // The shelf group that the client is walking to.
    ShelvesList* NextCupboard() const;
    const std::vector<Ref<ShopProduct>>& BoughtProducts() const { return boughtProducts; }
    const std::vector<const ProductData*>& ProductsData() const { return pdatas; }

    // At a vehicle: store_client_vehicle.cpp.

    // The vehicle is this client's from now on, and its spot stays where it is, until one of the two below.
    bool TryStartMoveToVehicle(Vehicle& vehicle, ShelvesList& group);
    void RemoveVehicleFromCurrentCupboard();
    void LeaveWithoutVehicle();

    // In the queue: store_client_queue.cpp.

    bool GoToCheckout(Checkout& ch);
    bool MoveInQueue(SceneObject& pos);

    // Paying: store_client_payment.cpp.

    // A new game's first sale is in cash and its second by card, so that the player meets both.
    static tallowin::CheckoutType GetCheckoutType(int completedCheckouts);
    void StartPayment();
    void PayByCard(SceneObject& card);
    void PayByCash(bool isMobilePayment);
    // Holds out cash; the IMobilePayer beside this component books it. `canInteract` has no effect.
    void StartMobilePayment(bool canInteract, std::function<void()> onDone);
    void OnCheckoutOccupyByWorkerChanged(bool value);
    // The cash or card that the client holds out, if any.
    PaymentObject* OfferedPayment() const;

    // At the gym: store_client_gym.cpp. Nothing in the game makes a client a gym visitor.

    enum class CantGoToGymMachineReason { None, NoReachableMovePoint };

    // The kinds of machine to train on, in order; forgets the machines used so far.
    void SetWantedTrainings(std::vector<const GymMachineTypeData*> types);
    bool StartMovingToGetGymBand();
    // At the counter: holds the band out to be scanned.
    void StartGymBandScan();
    void OnGymBandScanned();
    void RegisterCompletedTrainingAndChooseNextAction(GymMachine& machine);
    void GoToStoreDoorThenTakeProductsOrGoCheckout();
    void GoTakeProductsOrGoCheckout();
    const std::vector<const GymMachineData*>& UsedGymMachines() const { return doneGymMachinesData; }
    const std::vector<const GymMachineTypeData*>& WantedGymMachines() const { return wantedGymMachines; }
    bool HasGymBand() const { return hasGymBand; }
    GymBandObject* GymBand() const { return gymBandObject.Get(); }

    // Speech bubbles: store_client_bubbles.cpp.

    void ShowFailureInfo(const std::string& lab, float hideDelay);
    void ShowInfo(const std::string& lab, float hideDelay);
    void ShowInfo(float duration, const std::string& text);
    void ShowToExpensiveInfo(const std::string& product);
    void ShowThanksForJobHelpInfo(float duration);
    void ShowOnRejectJobInfo();
    void ShowCantHireHorseBecauseOfConditionInfo(float duration);
    // Empty by design: whoever comes for a horse leaves without a word.
    void ShowThanksForAcceptHorseHireOfferInfo(float /*duration*/) {}
    void ShowOnRejectHorseHireInfo() {}
    void ShowThanksForFueling();
    void ShowThanksForFuelingButLowAmount();
    void ShowThanksForFuelingButTooMuchAmount();
    void ShowNeedFuelingHelp();
    void ShowFuelHelpFailure();
    void ShowFuelFailure();
    void ShowWashingFailure();
    void ShowCantUseGymMachineInfo(ClientCantUseGymMachineTypes reason);
    void HideAllInfosInstant();

private:
    // A walk whose way stayed open ends within this of its point, even of one that lies close to a wall.
    static constexpr float kSpotReach = 0.65f;
    static constexpr float kShelfReach = 0.2f;

    bool WalkTo(const SceneObject& point, ClientDestionation destination);
    float DistanceTo(const SceneObject& point) const;
    void OnDestinationReached();
    // For a walk that has come to nothing: stands a moment, then decides again.
    void Rethink();
    void ScheduleNextAction(float delay);
    Routine NextAction(float delay);
    void WalkOut();
    void OnShopLeft();

    void OnShelfWalkEnded();
    Routine HandleShelfReached();
    void BuyProduct();
    Routine PutInBag(Ref<ShopProduct> product);
    void CheckShowToExpensive(const ShelvesList& group);
    Routine LeaveEmptyHanded();
    void ChooseAfterShelf();

    void OnVehicleWalkEnded();
    void SettleShortOfVehicle();
    Routine HandleVehicleReached();

    void TryGoToCheckout();
    void HandleCannotGoToCheckout();
    void HandleCheckoutQueueReached();
    void LosePlaceInQueue();
    void LeaveQueue();
    Tween StandLike(const SceneObject& point);
    Routine StartCheckout();
    Routine PlaceProducts();

    void HoldOut(SceneObject& item, bool isMobilePayment);
    void BookMobilePayment();
    void PutPaymentAway();

    float RetryBubbleTime() const;

    void OnGymBandTableReached();
    Routine TakeGymBand();
    void GetGymBandAndGoTraining();
    void ChooseNextGymAction();
    bool StartMovingToNextGymMachine();
    bool TryStartGoToGymMachine(GymMachine* machine, CantGoToGymMachineReason& reason);
    void OnGymMachineReached();
    void HandleCannotGoToWantedGymMachine(ClientCantUseGymMachineTypes reason);
    void RemoveGymBand();

    ClientDestionation currentDestination = ClientDestionation::Shelf;
    RoutineHandle nextAction;
    Ref<ShelvesList> nextCupboard;
    // Each shelf visit uses up one, whether or not anything is taken.
    int productsToBuy = 1;
    int doneWents = 0;
    int maxWents = 10;
    std::vector<Ref<ShopProduct>> boughtProducts;
    std::vector<const ProductData*> pdatas;

    // Failed tries for a place in a queue, over the whole visit.
    int currentTriess = 0;
    Ref<SceneObject> queueSpot;
    bool beingServed = false;

    Ref<PaymentObject> paymentObject;
    // The card, while it lies on the checkout.
    Ref<SceneObject> cardObj;
    std::function<void()> onMobilePaymentDone;
    Ref<SceneObject> leavePoint;
    std::vector<const GymMachineTypeData*> wantedGymMachines;
    std::vector<const GymMachineData*> doneGymMachinesData;
    bool hasGymBand = false;
    Ref<SceneObject> gymBandTableTargetPoint;
    int cantUseGymMachineTries = 0;
    Ref<GymBandObject> gymBandObject;
    Ref<GymMachine> targetGymMachine;
    Ref<GymMachine> nextGymMachine;

    // The latest bubble that goes away by itself.
    Ref<SceneObject> timedBubble;
};

}  // namespace tallowin
