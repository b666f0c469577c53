/*
 * Brings clients into the shop during the day, keeps lists of them by role and drops them when
 * they leave. FrameTick drives the spawning, with timers and limits to hold it back. A new shopper
 * or vehicle buyer is first created, then asked to set out, and joins its list only if that works;
 * otherwise it is destroyed. Clients call back for their next shelf or a checkout, and LeaveShop
 * ends their stay. OnFirstFrame must have set the store before clients are spawned, and Init opens
 * the gate for FrameTick.
 */
#include "game/clients/client_manager.h"

#include <algorithm>

#include "game/clients/client_spawner.h"
#include "game/clients/store_client.h"
#include "game/clients/waiting_client.h"
#include "game/core/environment.h"
#include "game/core/game_time_manager.h"
#include "game/stable/horse_hire_offering_client.h"
#include "game/store/cupboard.h"
#include "game/store/shelf.h"
#include "game/store/shelves_list.h"
#include "game/store/shop_product.h"
#include "game/store/store.h"
#include "game/store/vehicle.h"
#include "game/workshop/job_client.h"
#include "game/workshop/jobs_manager.h"
#include "platform/log.h"

namespace tallowin {
namespace {

// Of the tries to bring a client, those that may bring a shopper.
constexpr float kShopperShare = 0.5f;
// Lets a shopper want a little more than one of each kind on sale.
constexpr int kWantedBeyondKinds = 2;

// Tries each stocked shelf group once, from a random one on, until a walk to one starts.
bool TryEachFullGroup(const Store& store, const std::function<bool(ShelvesList&)>& tryWalk) {
    const std::vector<Ref<ShelvesList>> groups = store.GetFullCupboardParts();
    if (groups.empty()) return false;

    // Should the draw be exactly 1, start equals the size, and the modulo below still brings the
    // index into range.
    const auto start = static_cast<std::size_t>(Random::Value() * static_cast<float>(groups.size()));
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (tryWalk(*groups[(start + i) % groups.size()])) return true;
    }
    return false;
}

// Null while it is spoken for, or its spot is being carried.
Vehicle* VehicleOnOffer(const ShelvesList& group) {
    // Only the first shelf of the group and the first product on it are looked at, so Shelves must
    // not be empty.
    const Shelf& shelf = *group.Shelves.front();
    // Products must be known to exist before front() is called on them.
    if (!group.Cupboard->IsNotGrabbed() || !shelf.HasProducts()) return nullptr;
    auto* vehicle = shelf.Products().front()->Object().Find<Vehicle>();
    return vehicle && !vehicle->HaveBuyer() ? vehicle : nullptr;
}

}  // namespace

int WantedProductsLimit(int availableKinds, int maxBoughtProducts) {
    // With 3 kinds on sale and a maximum of 10 the limit is 5; with 20 kinds it is 10.
    return std::min(availableKinds + kWantedBeyondKinds, maxBoughtProducts);
}

int WantedProducts(float draw, int limit) {
    // The cast cuts off the fraction: at a limit of 5, a draw of 0.7 gives 3, while 0.1 gives 0
    // and is raised to 1.
    return std::max(1, static_cast<int>(draw * static_cast<float>(limit)));
}

void ClientManager::OnFirstFrame() {
    citizenTimer.DrawTimeout();
    horseHireTimer.DrawTimeout();
    store = Environment::Instance().store;
}

void ClientManager::Init() {
    // Runs on each change of the day's state, whichever state it is.
    GameTimeManager::e_OnDayStateChanged.Subscribe(*this, [this](DayStateType) { SendJobClientsOutShop(); });
    GameTimeManager::DayEnd.Subscribe(*this, &ClientManager::DestroyLeavingJobClientsAndSpawnNew);
    GameTimeManager::DayBegin.Subscribe(
        *this, [this] { SpawnActiveJobsWaitingClients(JobsManager::Instance().ActiveJobs()); });
    init = true;
}

void ClientManager::DestroyLeavingJobClientsAndSpawnNew() {
    // The list is emptied before the loop, so a call to Forget or AddLeavingClient during the
    // destruction cannot disturb the iteration.
    for (const Ref<StoreClient>& client : std::exchange(leavingClients, {})) {
        if (client) client->Object().Destroy();
    }
}

void ClientManager::FrameTick() {
    // Init comes first in the test, so the time manager is not asked before the set-up is done.
    if (!init || GameTimeManager::Instance().CurrentDayState != DayStateType::Day) return;
    SpawnCitizens();
    SpawnClients();
    SpawnJobOfferingClients();
    SpawnHorseHireOfferingClients();
}

void ClientManager::SpawnCitizens() {
    if (!citizenTimer.IsDue()) return;
    citizenTimer.Restart();
    CitizenSpawner->SpawnNextCitizen();
}

void ClientManager::SpawnClients() {
    // The order matters: a client is tried for only when the shop is open and the timer due. The
    // timer restarts only on success, so a failed try is repeated on the next tick.
    if (store->IsOpen() && clientTimer.IsDue() && TryGenerateNewClient()) clientTimer.Restart();
}

void ClientManager::SpeedUpSpawnNextClient() {
    // Does not wait for the timer, but restarts it on success so that the usual pause follows.
    if (shoppingClients.empty() && TryGenerateNewClient()) clientTimer.Restart();
}

bool ClientManager::TryGenerateNewClient() {
    // With both kinds of client at their limit, no new one is even drawn for.
    if (std::ssize(shoppingClients) >= maxClients && VehicleClientsCount() >= maxVehicleClients) return false;
    // Without stocked shelves the try falls to a vehicle buyer. A drawn shopper who finds the
    // shopper limit reached is not replaced by a buyer; the try just fails.
    const bool shopperDrawn = Random::Value() < kShopperShare && store->HasFullCupboardParts();
    return shopperDrawn ? TrySpawnShopper() : TrySpawnVehicleBuyer();
}

bool ClientManager::TrySpawnVehicleBuyer() {
    if (VehicleClientsCount() >= maxVehicleClients) return false;
    std::vector<Ref<ShelvesList>> groups = store->GetCupboardWithVehicle();
    // After this each group left has a vehicle on offer, which is what allows the dereference
    // below.
    std::erase_if(groups, [](const Ref<ShelvesList>& group) { return !VehicleOnOffer(*group); });
    if (groups.empty()) return false;

    int npcIndex = 0;
    StoreClient& client = ClientSpawner->SpawnNextClient(npcIndex);
    ShelvesList& group = *groups.back();
    return TryStartClientMoveToVehicle(client, npcIndex, *VehicleOnOffer(group), group);
}

bool ClientManager::TryStartClientMoveToVehicle(StoreClient& client, int npcIndex, Vehicle& vehicle,
                                                ShelvesList& group) {
    client.SetNpcIndex(npcIndex);
    // On false the client has already been destroyed, so the caller must not use it again.
    if (!client.TryStartMoveToVehicle(vehicle, group)) {
        client.Object().Destroy();
        return false;
    }
    vehicleClients.emplace_back(client);
    // Raised after the list has changed, so that listeners read the new count.
    VehicleClientsCountChanged.Raise();
    return true;
}

bool ClientManager::TrySpawnShopper() {
    if (std::ssize(shoppingClients) >= maxClients) return false;
    int npcIndex = 0;
    StoreClient& client = ClientSpawner->SpawnNextClient(npcIndex);
    return TryStartClientMoveToProducts(client, npcIndex);
}

bool ClientManager::TryStartClientMoveToProducts(StoreClient& client, int npcIndex) {
    client.SetNpcIndex(npcIndex);
    // The limit follows what is on sale now, so a poorly stocked shop gets smaller shopping lists.
    const int limit = WantedProductsLimit(static_cast<int>(store->GetAvailableProducts().size()), maxBoughtProducts);
    const int wanted = WantedProducts(Random::Value(), limit);
    Log::Info("Randomed: {} {}", wanted, limit);

    // The search stops at the first group to which the client sets out. If none works, the client
    // is destroyed before it joins the list.
    if (!TryEachFullGroup(*store, [&](ShelvesList& group) { return client.GoToFirstCupboard(group, wanted); })) {
        client.Object().Destroy();
        return false;
    }
    Log::Info("ClientManager shoppingClients add");
    shoppingClients.emplace_back(client);
    return true;
}

// The object must also carry a StoreClient. The result is dropped, and on failure the object is
// destroyed, so the caller should not count on waitingClient afterwards.
void ClientManager::StartWaitingClientMoveToProducts(WaitingClient& waitingClient) {
    TryStartClientMoveToProducts(waitingClient.Object().Get<StoreClient>(), /*npcIndex=*/0);
}

// For a client already shopping: it takes no new number of wanted products, and failure leaves the
// client alive.
bool ClientManager::GoToNextShelf(StoreClient& cl) {
    return TryEachFullGroup(*store, [&](ShelvesList& group) { return cl.GoToCupboard(group); });
}

// Unlike TryStartClientMoveToProducts, this neither destroys the client on failure nor adds it to
// a list.
bool ClientManager::GoToFirstShelf(StoreClient& cl, int wanted) {
    return TryEachFullGroup(*store, [&](ShelvesList& group) { return cl.GoToFirstCupboard(group, wanted); });
}

bool ClientManager::GoToCheckout(StoreClient& cl) {
    Checkout* checkout = store->GetBestCheckout();
    // False both when no checkout is to be had and when the client cannot set out for it.
    return checkout && cl.GoToCheckout(*checkout);
}

void ClientManager::LeaveShop(StoreClient& cl, SceneObject* left) {
    // Without a place given by the caller, the client heads for the spawner's own exit.
    cl.LeaveShop(left ? *left : ClientSpawner->GetLeaveTransform());
    // Forgotten before the event is raised, so listeners that call HasShopingClients no longer
    // find this client counted.
    Forget(cl);
    OnClientFinished.Raise(cl);
}

void ClientManager::AddLeavingClient(StoreClient& cl) {
    leavingClients.emplace_back(cl);
}

// Searches each of these lists, so the caller need not know the client's role; a list without the
// client stays as it is.
void ClientManager::Forget(StoreClient& cl) {
    std::erase(shoppingClients, Ref<StoreClient>(cl));
    std::erase(horseHireOfferingClients, Ref(cl.Object().Find<HorseHireOfferingClient>()));
    std::erase(jobOfferingClients, Ref(cl.Object().Find<JobClient>()));
    std::erase(waitingJobClients, Ref(cl.Object().Find<JobClient>()));
    std::erase(leavingClients, Ref<StoreClient>(cl));
    // The event is raised only if a buyer was really removed.
    if (std::erase(vehicleClients, Ref<StoreClient>(cl)) > 0) VehicleClientsCountChanged.Raise();
}

// Counts shoppers and vehicle buyers; clients with a job, a horse hire offer or already leaving do
// not count by that alone.
bool ClientManager::HasShopingClients() const {
    const bool shoppers = !shoppingClients.empty();
    const bool buyers = !vehicleClients.empty();
    const auto text = [](bool value) { return value ? "True" : "False"; };
    Log::Info("HasShopingClients: {}\nshoppingClients.Count > 0: {}\nvehicleClients.Count > 0: {}",
              text(shoppers || buyers), text(shoppers), text(buyers));
    return shoppers || buyers;
}

}  // namespace tallowin
