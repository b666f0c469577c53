#include "game/stable/horse_hire_prefab.h"

#include "engine/assets/assets.h"
#include "game/clients/client_manager.h"
#include "game/clients/client_spawner.h"
#include "game/clients/store_client.h"
#include "game/stable/horse_hire_offering_client.h"

namespace tallowin {
namespace {

// On the plot: clear of the entrance and the tool stands, and watching the way from the store. Turned so that
// whoever talks to the rider does not see the sign over the rider's head cover the barn's badge.
const Vec3 kRiderPlace{-5.2f, 0, 8.4f};
constexpr float kRiderYaw = -30;

SceneObject& MakeRider(SceneObject& person) {
    auto& rider = person.Add<HorseHireOfferingClient>();
    rider.storeClient = person.Get<StoreClient>();
    rider.negotiationsClient = rider.storeClient->negotiationsClient;
    return person;
}

}  // namespace

void BuildHorseHire(ClientManager& clients, SceneObject& lot) {
    const ClientSpawner& shoppers = *clients.ClientSpawner;
    auto& spawner = clients.Object().AddChild("rider_spawner").Add<ClientSpawner>();
    spawner.ClientsParent = spawner.Object();
    for (const ClientSpawner::Prefab& person : shoppers.ClientPrefabs) {
        spawner.ClientPrefabs.emplace_back([person]() -> SceneObject& { return MakeRider(person()); });
    }
    // The stable's end of the street.
    spawner.ClientSpawnPoints = {lot.Child("pavement_west")};
    spawner.unseenSpawnPoints = shoppers.unseenSpawnPoints;
    clients.HorseHireOfferingClientSpawner = spawner;

    SceneObject& place = lot.Child("stable_plot").AddChild("rider_place");
    place.SetLocalPosition(kRiderPlace);
    place.SetLocalEuler({0, kRiderYaw, 0});
    clients.horseHireOfferingClientsWaitingPoint = place;

    const DataNode data = Assets::Get().Data("horses")["riders"];
    clients.horseHireTimer = {data["base_spawn_time"].Positive(), data["random_spawn_time"].Positive()};
}

}  // namespace tallowin
