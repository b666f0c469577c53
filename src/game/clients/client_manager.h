// Brings people into the world by day, keeps the list of those who are shopping, and sends them out again.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/event.h"
#include "game/clients/spawn_timer.h"
#include "game/core/singleton.h"

namespace tallowin {

class ClientSpawner;
class HorseHireOfferingClient;
class JobClient;
struct ActiveJobDatabox;
class ShelvesList;
class Store;
class StoreClient;
class Vehicle;
class WaitingClient;

// The wider the range of goods, the more a shopper may want.
int WantedProductsLimit(int availableKinds, int maxBoughtProducts);
// `draw` runs from 0 to 1.
int WantedProducts(float draw, int limit);

class ClientManager : public Singleton<ClientManager> {
public:
    // As soon as a client is sent out, long before it has gone.
    Event<StoreClient&> OnClientFinished;
    static inline Event<> VehicleClientsCountChanged;

    Ref<tallowin::ClientSpawner> ClientSpawner;
    Ref<tallowin::ClientSpawner> CitizenSpawner;
    SpawnTimer citizenTimer{10, 5};
    SpawnTimer clientTimer{10, 5};
    // Shoppers at once, and the most that one of them wants.
    int maxClients = 4;
    int maxBoughtProducts = 10;
    int maxVehicleClients = 4;

    // Those who bring vehicles to the workshop: workshop/client_manager_jobs.cpp. Set once the workshop is open.
    bool IsJobClientsSpawningEnabled = false;
    std::vector<Ref<SceneObject>> jobClientsWaitingPoints;
    SpawnTimer jobClientTimer{20, 15};

    const std::vector<Ref<JobClient>>& WaitingJobClients() const { return waitingJobClients; }
    const std::vector<Ref<JobClient>>& JobOfferingClients() const { return jobOfferingClients; }
    // Two frames on, unless it is night: a client for each job that has none about.
    void SpawnActiveJobsWaitingClients(const std::vector<std::shared_ptr<ActiveJobDatabox>>& jobs);
    void MoveClientFromOfferingJobToWaiting(JobClient& jobClient);

    // Nobody comes before this.
    void Init();

    const std::vector<Ref<StoreClient>>& ShoppingClients() const { return shoppingClients; }
    const std::vector<Ref<StoreClient>>& VehicleClients() const { return vehicleClients; }
    int VehicleClientsCount() const { return static_cast<int>(vehicleClients.size()); }
    // Shoppers or vehicle buyers.
    bool HasShopingClients() const;
    void SpeedUpSpawnNextClient();
    void StartWaitingClientMoveToProducts(WaitingClient& waitingClient);

    // These two answer whether the client is on its way.
    bool GoToNextShelf(StoreClient& cl);
    // Sends a client that is already in the store to shop for `wanted` products.
    bool GoToFirstShelf(StoreClient& cl, int wanted);
    bool GoToCheckout(StoreClient& cl);
    // Without a point, by one of the shoppers' own ways out.
    void LeaveShop(StoreClient& cl, SceneObject* left = nullptr);

    // One who has been sent out, and must not be met on the way in the next morning.
    void AddLeavingClient(StoreClient& cl);
    // Takes the client off the lists, and nothing more.
    void Forget(StoreClient& cl);

    // Those who come to hire a horse: stable/client_manager_horse_hire.cpp.

    Ref<tallowin::ClientSpawner> HorseHireOfferingClientSpawner;
    Ref<SceneObject> horseHireOfferingClientsWaitingPoint;
    SpawnTimer horseHireTimer{20, 15};
    int maxHorseHireOfferingClients = 1;
    bool IsHorseHireOfferingClientsSpawningEnabled = true;

    const std::vector<Ref<HorseHireOfferingClient>>& HorseHireOfferingClients() const {
        return horseHireOfferingClients;
    }
    void LeaveShop(HorseHireOfferingClient& cl);

    void OnFirstFrame() override;
    void FrameTick() override;

private:
    void SpawnCitizens();
    void SpawnClients();
    void SpawnHorseHireOfferingClients();
    bool TryGenerateHorseHireOfferingClient();
    bool TryGenerateNewClient();
    bool TrySpawnShopper();
    bool TryStartClientMoveToProducts(StoreClient& client, int npcIndex);
    bool TrySpawnVehicleBuyer();
    bool TryStartClientMoveToVehicle(StoreClient& client, int npcIndex, Vehicle& vehicle, ShelvesList& group);
    void DestroyLeavingJobClientsAndSpawnNew();
    void SpawnJobOfferingClients();
    bool TryGenerateJobOfferingClient();
    SceneObject* FindRandomFreeJobPoint() const;
    void SendJobClientsOutShop();
    void SpawnWaitingClientsNow();

    std::vector<Ref<StoreClient>> shoppingClients;
    std::vector<Ref<StoreClient>> vehicleClients;
    std::vector<Ref<StoreClient>> leavingClients;
    std::vector<Ref<HorseHireOfferingClient>> horseHireOfferingClients;
    std::vector<Ref<JobClient>> waitingJobClients;
    std::vector<Ref<JobClient>> jobOfferingClients;
    Ref<Store> store;
    bool init = false;
};

}  // namespace tallowin
