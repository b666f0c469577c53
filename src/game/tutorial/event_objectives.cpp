/*
 * Completes tutorial steps when the game reports the matching event. A step's SetActive runs the
 * base class first and then subscribes the step; the handler filters what it is told and calls
 * CompleteAndNotify, and HandleDone takes the subscription away again. HasObjectsOfType has no
 * event and polls by frame instead. Steps that the player may have met beforehand look either at
 * once, before subscribing, or through CheckAlreadyDone a second later, while already subscribed.
 */
#include "game/tutorial/event_objectives.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/time.h"
#include "game/catalogue/furniture_data.h"
#include "game/catalogue/license_data.h"
#include "game/catalogue/product_data.h"
#include "game/catalogue/product_manager.h"
#include "game/computer/store_cart.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/interaction/interactable.h"
#include "game/save/active_job_databox.h"
#include "game/save/data_saver.h"
#include "game/services/store_services_manager.h"
#include "game/stable/horses_manager.h"
#include "game/store/cupboard.h"
#include "game/store/furniture_manager.h"
#include "game/store/store.h"
#include "game/tutorial/interact_objective.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/workshop/jobs_manager.h"
#include "platform/log.h"

namespace tallowin {
namespace {

// How long after it begins a step looks whether the player is already there.
constexpr float kAlreadyDoneCheckDelay = 1;

// Looks once and does not repeat. The callback holds a Ref and tests it, since the step may be
// gone when the delay ends. The step may also have been completed by its event in the meantime,
// which is why most of the tests passed in look at stepCompleted first.
template <class Step, class Test>
void CheckAlreadyDone(Step& step, Test isDone) {
    GameManager::Instance().DelayedAction(kAlreadyDoneCheckDelay, [owner = Ref<Step>(step), isDone] {
        if (owner && isDone(*owner)) owner->CompleteAndNotify();
    });
}

// An empty licence list counts as all unlocked.
bool AllLicensesUnlocked() {
    return std::ranges::all_of(ProductManager::Instance().LicensedProducts,
                               [](const ProductLicenseData* license) { return license->IsUnlocked(); });
}

// Furniture without data gives None, so it matches a step only if that step lists None.
StorageType FurnitureStorage(const Furniture& furniture) {
    return furniture.furnitureData ? furniture.furnitureData->storageType : StorageType::None;
}

// An empty list matches nothing, so a step left without allowed types is not completed by its
// event.
bool Contains(const std::vector<StorageType>& types, StorageType type) {
    return std::ranges::find(types, type) != types.end();
}

}  // namespace

void CheckoutObjective::SetActive() {
    PlayerObjective::SetActive();
    GameManager::Instance().OnCheckoutDone.Subscribe(*this, &CheckoutObjective::OnCheckoutDone);
}

void CheckoutObjective::OnCheckoutDone() {
    // The total is read, not counted here, so the sale must be saved before the event fires;
    // otherwise the step would end one sale late. With 20 wanted, a total of 19 leaves it open and
    // 20 closes it. A total already past 20 also passes, at the next sale.
    if (DataSaver::Instance().GetCheckouts() >= CheckoutsNumber) stepCompleted = true;
    // Each sale rewrites the count in the panel.
    TutorialManager::Instance().NotifyObjetiveChanged();
}

void CheckoutObjective::HandleDone() {
    PlayerObjective::HandleDone();
    GameManager::Instance().OnCheckoutDone.Unsubscribe(*this);
}

std::string CheckoutObjective::GetDesctiption() const {
    return fmt::format("{} {}/{}", PlayerObjective::GetDesctiption(), DataSaver::Instance().GetCheckouts(),
                       CheckoutsNumber);
}

void HasObjectsOfType::SetActive() {
    PlayerObjective::SetActive();
    checking = true;
    // Starting the clock now puts the first look a full timeoutCheck after the step begins, 0.3
    // seconds by default.
    lastCheckTime = Time::Now();
}

void HasObjectsOfType::FrameTick() {
    if (!checking || Time::Now() - lastCheckTime < timeoutCheck) return;
    // The clock restarts before the search, so a look that finds nothing also waits its turn
    // before the next.
    lastCheckTime = Time::Now();
    // ObjectsOfType sees active direct children and knows a fixed set of type names. With no
    // parent, or with an unknown name, the step goes on waiting.
    if (!Parent || ObjectsOfType(*Parent, TypeName).empty()) return;
    // Cleared before notifying, so that a later frame cannot complete the step a second time.
    checking = false;
    CompleteAndNotify();
}

void HasObjectsOfType::HandleDone() {
    PlayerObjective::HandleDone();
    // Stops the polling also when the step is ended by something other than its own search.
    checking = false;
}

void NewFurnitureObjective::SetActive() {
    PlayerObjective::SetActive();
    FurnitureManager::Instance().OnNewFurniturePlaced.Subscribe(*this, &NewFurnitureObjective::OnNewFurniturePlaced);
    if (!completeIfOwnAny) return;
    CheckAlreadyDone(*this, [](const NewFurnitureObjective& step) {
        // A placement within the delay has already completed the step, and it must not notify
        // twice.
        if (step.stepCompleted) return false;
        const auto& cupboards = Environment::Instance().store->Cupboards();
        // Looks at the store's cupboards alone, while the placement event brings furniture of
        // other sorts too. Refs that have gone null are passed over.
        return std::ranges::any_of(
            cupboards, [&](const Ref<Cupboard>& each) { return each && step.IsAllowed(FurnitureStorage(*each)); });
    });
}

bool NewFurnitureObjective::IsAllowed(StorageType type) const {
    return Contains(AlloweFurnitures, type);
}

void NewFurnitureObjective::OnNewFurniturePlaced(Furniture& furniture, bool newOne) {
    // A placement reported with newOne false does not count, whatever its storage type.
    if (newOne && IsAllowed(FurnitureStorage(furniture))) CompleteAndNotify();
}

void NewFurnitureObjective::HandleDone() {
    PlayerObjective::HandleDone();
    FurnitureManager::Instance().OnNewFurniturePlaced.Unsubscribe(*this);
}

void NewLicenseObjective::SetActive() {
    PlayerObjective::SetActive();
    // The licence is ignored: whichever one is bought completes the step.
    ProductManager::Instance().OnNewLicenseBought.Subscribe(
        *this, [this](const ProductLicenseData& /*license*/) { CompleteAndNotify(); });
    if (!checkIfAllLicensedUnlocked) return;
    // Also after the step was done within the second: then it only rewrites the panel of the step after it.
    CheckAlreadyDone(*this, [](const NewLicenseObjective& /*step*/) { return AllLicensesUnlocked(); });
}

void NewLicenseObjective::HandleDone() {
    PlayerObjective::HandleDone();
    ProductManager::Instance().OnNewLicenseBought.Unsubscribe(*this);
}

void NewSectionObjective::SetActive() {
    PlayerObjective::SetActive();
    // This event belongs to the store object and is not static, so the store must exist here and
    // again in HandleDone.
    Environment::Instance().store->OnNewSectionBought.Subscribe(*this, [this] { CompleteAndNotify(); });
}

void NewSectionObjective::HandleDone() {
    PlayerObjective::HandleDone();
    Environment::Instance().store->OnNewSectionBought.Unsubscribe(*this);
}

void AcceptJobObjective::SetActive() {
    PlayerObjective::SetActive();
    JobsManager::OnAcceptJob.Subscribe(*this, [this] { CompleteAndNotify(); });
}

void AcceptJobObjective::HandleDone() {
    PlayerObjective::HandleDone();
    JobsManager::OnAcceptJob.Unsubscribe(*this);
}

void BuyConcreteLicenseObjective::SetActive() {
    PlayerObjective::SetActive();
    ProductManager::Instance().OnNewLicenseBought.Subscribe(*this, &BuyConcreteLicenseObjective::OnNewLicenseBought);
    // The delayed look is for goods licences, as AllLicensesUnlocked goes through
    // LicensedProducts.
    if (!completeIfOwnAll || allowedType != LicenseTypes::Products) return;
    CheckAlreadyDone(
        *this, [](const BuyConcreteLicenseObjective& step) { return !step.stepCompleted && AllLicensesUnlocked(); });
}

void BuyConcreteLicenseObjective::OnNewLicenseBought(const ProductLicenseData& license) {
    if (allowedType != LicenseTypes::Products) return;
    const auto& licensed = ProductManager::Instance().LicensedProducts;
    // Compares addresses, so the event has to pass the very object that the list points to; an
    // equal copy would not be found.
    if (std::ranges::find(licensed, &license) != licensed.end()) CompleteAndNotify();
}

void BuyConcreteLicenseObjective::HandleDone() {
    PlayerObjective::HandleDone();
    ProductManager::Instance().OnNewLicenseBought.Unsubscribe(*this);
}

void BuyNewHorseObjective::SetActive() {
    PlayerObjective::SetActive();
    HorsesManager& horses = HorsesManager::Instance();
    // With the default of 2, two horses complete the step at once, and one horse leaves it
    // waiting. std::ssize keeps the comparison signed.
    if (autoCompleteIfConditionMet && std::ssize(horses.GetHorses()) >= minHorsesCountToAutoComplete) {
        CompleteAndNotify();
        // Leaves without subscribing, so HandleDone may unsubscribe a step that never subscribed.
        return;
    }
    // The next horse completes the step whatever the count has then become.
    horses.HorseAdded.Subscribe(*this, [this](int /*stallId*/) { CompleteAndNotify(); });
}

void BuyNewHorseObjective::HandleDone() {
    PlayerObjective::HandleDone();
    HorsesManager::Instance().HorseAdded.Unsubscribe(*this);
}

void BuyServiceObjective::SetActive() {
    PlayerObjective::SetActive();
    StoreServicesManager::OnServiceBuy.Subscribe(*this,
                                                 [this](const StoreService& /*bought*/) { CompleteAndNotify(); });
    // Without a service there is nothing to look up, but a purchase still completes the step.
    if (!checkIfAlreadyOwn || !service) return;
    CheckAlreadyDone(*this, [](const BuyServiceObjective& step) {
        return !step.stepCompleted && StoreServicesManager::Instance().IsServiceActive(*step.service);
    });
}

void BuyServiceObjective::HandleDone() {
    PlayerObjective::HandleDone();
    StoreServicesManager::OnServiceBuy.Unsubscribe(*this);
}

void ClaimCompletedJobPaymentObjective::SetActive() {
    PlayerObjective::SetActive();
    JobsManager::CompleteAndClaimedJob.Subscribe(*this, [this] { CompleteAndNotify(); });
}

void ClaimCompletedJobPaymentObjective::HandleDone() {
    PlayerObjective::HandleDone();
    JobsManager::CompleteAndClaimedJob.Unsubscribe(*this);
}

void HireHorseObjective::SetActive() {
    PlayerObjective::SetActive();
    HorsesManager::HorseHired.Subscribe(*this, [this] { CompleteAndNotify(); });
}

void HireHorseObjective::HandleDone() {
    PlayerObjective::HandleDone();
    HorsesManager::HorseHired.Unsubscribe(*this);
}

void IncreaseStableLevelObjective::SetActive() {
    PlayerObjective::SetActive();
    // With the default of 1, a stable at level 0 waits for the event and one at level 1 is done at
    // once. After that one raise is enough, whatever level it reaches.
    if (autoCompleteIfConditionMet && DataSaver::Instance().GetHorseStableLevel() >= minLevelToAutoComplete) {
        CompleteAndNotify();
        return;
    }
    Environment::IncrasedStableLevel.Subscribe(*this, [this] { CompleteAndNotify(); });
}

void IncreaseStableLevelObjective::HandleDone() {
    PlayerObjective::HandleDone();
    Environment::IncrasedStableLevel.Unsubscribe(*this);
}

void OrderProductOfStorageTypeObjective::SetActive() {
    PlayerObjective::SetActive();
    StoreCart::NewOrder.Subscribe(*this, &OrderProductOfStorageTypeObjective::OnNewOrder);
}

void OrderProductOfStorageTypeObjective::OnNewOrder(const std::vector<CartEntry>& entries) {
    // One matching entry is enough, however many others the order has; an empty order matches
    // nothing.
    const bool ordered = std::ranges::any_of(entries, [&](const CartEntry& entry) {
        // The cast gives null for a product of another class, so such an entry is passed over
        // before its storage type is read.
        const auto* product = dynamic_cast<const ProductData*>(entry.product);
        return entry.productType == ProductType::StoreProduct && product &&
               Contains(allowedTypes, product->storageType);
    });
    if (ordered) CompleteAndNotify();
}

void OrderProductOfStorageTypeObjective::HandleDone() {
    PlayerObjective::HandleDone();
    StoreCart::NewOrder.Unsubscribe(*this);
}

void PutProductOnStorageFurnitureObjective::SetActive() {
    PlayerObjective::SetActive();
    GameManager::OnPlaceProductOnCupboard.Subscribe(*this, &PutProductOnStorageFurnitureObjective::OnPlaceProduct);
}

void PutProductOnStorageFurnitureObjective::OnPlaceProduct(Cupboard& cupboard, ShopProduct& /*product*/) {
    // The cupboard's storage type decides, not that of the product put on it.
    if (Contains(allowedTypes, FurnitureStorage(cupboard))) CompleteAndNotify();
}

void PutProductOnStorageFurnitureObjective::HandleDone() {
    PlayerObjective::HandleDone();
    GameManager::OnPlaceProductOnCupboard.Unsubscribe(*this);
}

void SellVehicleObjective::SetActive() {
    PlayerObjective::SetActive();
    GameManager::OnSellVehicle.Subscribe(*this, [this] { CompleteAndNotify(); });
}

void SellVehicleObjective::HandleDone() {
    PlayerObjective::HandleDone();
    GameManager::OnSellVehicle.Unsubscribe(*this);
}

void WaitForCompleteJobObjective::SetActive() {
    PlayerObjective::SetActive();
    ActiveJobDatabox::StatusChanged.Subscribe(*this, &WaitForCompleteJobObjective::OnStatusChanged);
}

void WaitForCompleteJobObjective::OnStatusChanged(ActiveJobDatabox& job) {
    // The event brings other changes of status as well. No particular job is looked for: whichever
    // turns Complete ends the step.
    if (job.Status == JobStatus::Complete) CompleteAndNotify();
}

void WaitForCompleteJobObjective::HandleDone() {
    PlayerObjective::HandleDone();
    ActiveJobDatabox::StatusChanged.Unsubscribe(*this);
}

}  // namespace tallowin
