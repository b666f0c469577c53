/*
 * Runs a sale at the counter from the queue to the last scan. StartCheckout wipes the previous
 * sale and takes the client, AddProductToCheckout lays goods on the belt, and OnProductScanned
 * moves them one by one from CheckoutedProducts to toBePaid while currentPayment grows. The scan
 * that empties the belt tells the client to start paying. The player and a hired worker exclude
 * each other through playerInCheckout and _isOccupiedByWorker, which together decide CanInteract.
 */
#include "game/checkout/checkout.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/text/world_label.h"
#include "engine/tween/tween.h"
#include "game/catalogue/product_data.h"
#include "game/checkout/till_view.h"
#include "game/clients/car_client.h"
#include "game/clients/store_client.h"
#include "game/core/game_manager.h"
#include "game/core/sound_engine.h"
#include "game/gym/gym_machine_data.h"
#include "game/hud/main_ui_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/player/player_manager.h"
#include "game/store/shop_product.h"
#include "game/tutorial/tutorial_manager.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr float kBeltJumpHeight = 0.1f;
constexpr float kBeltLandingTime = 0.5f;
constexpr float kBagUnfoldTime = 0.25f;
constexpr float kAmountPunch = 0.15f;
constexpr float kAmountPunchTime = 0.25f;

}  // namespace

void Checkout::ShowFirstCheckoutsHint(InitialIteractionHint hint, bool left) {
    if (TutorialManager* tutorial = TutorialManager::TryInstance()) tutorial->ShowInitialInteractionHint(hint, left);
}

// The queue's size is the index of the first free spot, so ask before AddToQueue: with 2 waiting
// this gives queuePositions[2].
SceneObject* Checkout::GetNextQueuePosition() const {
    return clientsQueue.size() < queuePositions.size() ? queuePositions[clientsQueue.size()].Get() : nullptr;
}

// True already when one spot is left: with 5 positions, from 4 clients on.
bool Checkout::HasMaxQueue() const {
    return clientsQueue.size() + 1 >= queuePositions.size();
}

// Checks neither room nor duplicates. RemoveFromQueue needs a position for each client still
// waiting.
void Checkout::AddToQueue(StoreClient& client) {
    clientsQueue.emplace_back(client);
}

void Checkout::RemoveFromQueue(StoreClient& client) {
    if (std::erase(clientsQueue, Ref(client)) == 0) return;
    std::erase(clientsQueue, nullptr);
    // A copy, since a client told to move may change the queue during the loop. After the front of
    // three leaves, the second goes to position 0 and the third to 1.
    const std::vector<Ref<StoreClient>> waiting = clientsQueue;
    for (std::size_t i = 0; i < waiting.size(); ++i) waiting[i]->MoveInQueue(*queuePositions[i]);
}

bool Checkout::ClientExist(const StoreClient& client) const {
    return std::ranges::find(clientsQueue, &client, &Ref<StoreClient>::Get) != clientsQueue.end();
}

bool Checkout::CheckCanCheckout(const StoreClient& client) const {
    return !clientsQueue.empty() && clientsQueue.front().Get() == &client;
}

std::vector<ActionData> Checkout::GetAvailableActions(InteractionSystem& /*system*/) {
    if (!playerInCheckout) return {};
    return {LeaveAction};
}

void Checkout::OnInteractionAction(InteractionSystem& system) {
    InteractionCorrect(system);
}

// The player flag goes first, because ShowPaymentScreen does nothing without it. ShowPaymentScreen
// goes last: with a payment already open it takes back the actions offered here.
void Checkout::InteractionCorrect(InteractionSystem& system) {
    SetPlayerInCheckout(true);
    PlayerManager::Instance().MovePlayerToFixedPosition(*PlayerPosition, /*lockControls=*/true);
    GameManager::Instance().mainUIManager->UpdateAvailableActions(this);
    system.SetCurrentCheckout(*this);
    if (!CheckoutedProducts.empty()) ShowFirstCheckoutsHint(InitialIteractionHint::TapToScan, /*left=*/false);
    ShowPaymentScreen();
}

void Checkout::Leave() {
    // Must come before the flag is cleared, since it returns early when the player is not in the
    // checkout.
    HidePaymentScreen();
    SetPlayerInCheckout(false);
    PlayerManager::Instance().MovePlayerToFixedPosition(*PlayerLeftPosition, /*lockControls=*/false);
}

void Checkout::SetPlayerInCheckout(bool flag) {
    playerInCheckout = flag;
    CanInteract = !flag && !_isOccupiedByWorker;
    // It wraps the whole counter, and would catch the taps that are meant for the goods.
    Collider->SetEnabled(!flag);
    tillView->SetActive(flag);
    for (const Ref<ShopProduct>& product : CheckoutedProducts) {
        if (product) product->SetCanBeScanned(flag);
    }
}

void Checkout::SetIsOccupiedByWorker(bool value) {
    Log::Info("CHECKOUT _isOccupiedByWorker change to {}", value ? "True" : "False");
    // Set before the player is sent off, so that SetPlayerInCheckout keeps CanInteract false.
    _isOccupiedByWorker = value;
    if (value && playerInCheckout) InteractionSystem::Instance().PerformAction(ActionType::LEAVE);
    CanInteract = !value && !playerInCheckout;
    if (CurrentClient) CurrentClient->OnCheckoutOccupyByWorkerChanged(value);
}

void Checkout::StartCheckout(StoreClient& client) {
    CheckoutedProducts.clear();
    toBePaid.clear();
    currentProductPos = 0;
    currentPayment = 0;
    UpdateToPay(CheckoutType::Cash);
    changeModels.clear();
    currentChange = 0;
    CheckoutBag->SetActive(false);
    CurrentClient = client;
    // Stops a ShowTickAndResetView still waiting from the last sale, which would otherwise zero
    // the new amount.
    resetingView = false;
    currentChangePoint = changePoint->Position();
    // Comes after the resets, which would wipe the bill.
    if (const ICarClient* car = client.ClientCar()) BillForecourtSale(*car);
}

// A driver from the forecourt owes for his fuel or his wash before anything he takes from the shelves.
void Checkout::BillForecourtSale(const ICarClient& car) {
    const float bill = car.CheckoutBill();
    if (bill <= 0) return;
    // The base that scans add to: a 20.00 bill and a 3.50 product make 23.50 due.
    currentPayment = RoundToCents(bill);
    UpdateToPay(CheckoutType::Cash);
    if (fuelingLabel) fuelingLabel->SetActive(car.BillIsForFuel());
    if (washingLabel) washingLabel->SetActive(!car.BillIsForFuel());
    if (fuelingWashingLabels) fuelingWashingLabels->SetActive(true);
}

void Checkout::AddProductToCheckout(ShopProduct& product) {
    currentProductPos = RoomyBeltSpotFor(*product.productData);
    product.Object().SetActive(true);
    product.PlaceOnSpot(*productPositions[currentProductPos], ShopProduct::Location::OnCheckout, kBeltJumpHeight,
                        /*immediate=*/false, /*enableCollider=*/false);
    CheckoutedProducts.emplace_back(product);
    StartRoutine(ReadyOnceLanded(product));
    // Stops at the last spot: with 4 spots, products that follow one on spot 3 are placed there
    // too.
    if (currentProductPos + 1 < productPositions.size()) ++currentProductPos;
    SoundEngine::Instance().PlayGameEffect(GameplayEffect::PUT_ON_CHECKOUT);
}

// Big goods cover more than one spot: a product skips the spots where it would stand in goods that wait on the belt.
// On a belt too full for it, it takes the next spot all the same.
std::size_t Checkout::RoomyBeltSpotFor(const ProductData& kind) const {
    const SceneObject& counter = Object();
    const auto onBelt = [&counter](const SceneObject& spot) {
        // Offsets are measured along the counter's own axes, so a turned counter works and height
        // plays no part.
        const Vec3 away = spot.Position() - counter.Position();
        return Vec2(glm::dot(away, counter.Right()), glm::dot(away, counter.Forward()));
    };
    const auto isClear = [&](const SceneObject& spot) {
        return std::ranges::none_of(CheckoutedProducts, [&](const Ref<ShopProduct>& other) {
            const SceneObject* otherSpot = other ? other->Object().Parent() : nullptr;
            if (!otherSpot) return false;
            const Vec2 gap = glm::abs(onBelt(spot) - onBelt(*otherSpot));
            // Two goods overlap when their centres are nearer than half their summed sizes on both
            // axes. Widths 0.4 and 0.2 give a reach of 0.3: spots 0.25 apart clash if the depths
            // do too, spots 0.35 apart do not.
            const Vec3 reach = (kind.look.size + other->productData->look.size) / 2.0f;
            return gap.x < reach.x && gap.y < reach.z;
        });
    };
    // Starts at the current spot, so earlier spots emptied by scanning are not filled again in
    // this sale.
    for (std::size_t spot = currentProductPos; spot < productPositions.size(); ++spot) {
        if (isClear(*productPositions[spot])) return spot;
    }
    return currentProductPos;
}

Routine Checkout::ReadyOnceLanded(Ref<ShopProduct> product) {
    co_await Seconds(kBeltLandingTime);
    if (!product) co_return;
    product->SetReadyForCheckout(*this, playerInCheckout);
    // The first of a shopper's goods.
    const bool isFirst = toBePaid.empty() && !CheckoutedProducts.empty() && CheckoutedProducts.front() == product;
    if (playerInCheckout && isFirst) {
        ShowFirstCheckoutsHint(InitialIteractionHint::TapToScan, /*left=*/false);
    }
}

void Checkout::OnProductScanned(ShopProduct& product) {
    // A product that is not on the belt is ignored, so scanning one twice bills it once.
    if (std::erase(CheckoutedProducts, Ref(product)) == 0) return;
    toBePaid.emplace_back(product);
    // Rounded at each step, so that float error does not build up over many goods.
    currentPayment = RoundToCents(currentPayment + product.GetCurrentPrice());
    UpdateToPay(CheckoutType::Cash);
    AnimateScan();

    // The last price is added above first, since the change is worked out from currentPayment once
    // the payment starts.
    if (CheckoutedProducts.empty() && CurrentClient) {
        CurrentClient->StartPayment();
        UpdateToPay(CurrentClient->CheckoutType);
        ClearPlayersActions();
    }
    SoundEngine::Instance().PlayPlayerEffect(PlayerEffect::SCAN);
}

void Checkout::OnGymBandScanned() {
    if (!CurrentClient) return;
    CurrentClient->StartPayment();
    for (const GymMachineData* machine : CurrentClient->UsedGymMachines()) {
        currentPayment = RoundToCents(currentPayment + machine->usePrice);
    }
    UpdateToPay(CheckoutType::Cash);
    SoundEngine::Instance().PlayPlayerEffect(PlayerEffect::SCAN);
}

void Checkout::AnimateScan() {
    // Ends a punch still running, so that quick scans do not start the next one from an enlarged
    // label.
    amountPunch.Complete();
    amountPunch = Tween::PunchScale(toPayAmount, Vec3(kAmountPunch), kAmountPunchTime);
    if (CheckoutBag->IsActiveSelf()) return;

    CheckoutBag->SetActive(true);
    // Flat at first, so that it grows upwards. Later scans of the sale return above and leave it
    // open.
    CheckoutBag->SetLocalScale({1, 0, 1});
    Tween::Scale(CheckoutBag, Vec3(1), kBagUnfoldTime).SetEase(Ease::OutBack);
}

// Nobody walks away from a shopper who is paying.
void Checkout::ClearPlayersActions() const {
    if (playerInCheckout) GameManager::Instance().mainUIManager->UpdateAvailableActions(nullptr);
}

// Changes only the display: a total of 12.5 reads $12.50, with the figure in yellow for a type
// other than cash.
void Checkout::UpdateToPay(CheckoutType type) {
    toPayAmount->SetText(type == CheckoutType::Cash ? fmt::format("${:.2f}", currentPayment)
                                                    : fmt::format("$<color=yellow>{:.2f}</color>", currentPayment));
}

}  // namespace tallowin
