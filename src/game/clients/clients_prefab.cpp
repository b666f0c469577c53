/*
 * Reads the client data and assembles the manager, a spawner for shoppers and another for
 * citizens, then builds the neighbour by hand. Both spawners use the same looks but hold prefabs
 * of different kinds, and each shuffles for itself, so a shopper and a passer-by may look alike.
 * The neighbour is an ordinary client with talking and waiting parts added, and the manager takes
 * him over when his wait ends.
 */
#include "game/clients/clients_prefab.h"

#include "engine/assets/assets.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene.h"
#include "game/clients/client_manager.h"
#include "game/clients/client_model.h"
#include "game/clients/client_spawner.h"
#include "game/clients/negotiations_client.h"
#include "game/clients/person_prefab.h"
#include "game/clients/store_client.h"
#include "game/clients/talkable_client.h"
#include "game/clients/waiting_client.h"
#include "game/clients/walking_client.h"
#include "game/core/layers.h"

namespace tallowin {
namespace {

// Enough to keep a passing head out of the camera.
constexpr float kRoomForPlayer = 0.4f;

// Beside the door, watching the yard.
const Vec3 kNeighbourOffset{-2.6f, 0, -2.6f};
constexpr float kNeighbourYaw = 165;

// No two people walk quite in step.
struct WalkingPace {
    explicit WalkingPace(const DataNode& data)
        : slowest(data["slowest_walk"].Positive()), fastest(data["fastest_walk"].Positive()) {}

    float Draw() const { return Random::Range(slowest, fastest); }

    float slowest;
    float fastest;
};

SpawnTimer ReadSpawnTimer(const DataNode& data) {
    return {data["base_spawn_time"].Positive(), data["random_spawn_time"].Positive()};
}

// A count of 0 is refused, so 1 is the smallest limit the data can set.
int ReadHeadCount(const DataNode& field) {
    if (field.Int() < 1) field.Refuse("must be at least 1");
    return field.Int();
}

ClientSpawner& BuildShopperSpawner(SceneObject& parent, SceneObject& lot, const std::vector<std::string>& looks,
                                   const DataNode& data) {
    auto& spawner = parent.AddChild("client_spawner").Add<ClientSpawner>();
    spawner.ClientsParent = spawner.Object();
    // The order of `looks` becomes the index by which a save knows a person, so putting a new look
    // anywhere but at the end changes who comes back from older saves.
    for (const std::string& look : looks) {
        // The look and the pace limits are held by value because the prefab outlives this loop.
        // The limits are read once, here, but the pace is drawn at each spawn, so the same look
        // may walk faster next time.
        spawner.ClientPrefabs.emplace_back(
            [look, pace = WalkingPace(data)]() -> SceneObject& { return BuildClient(look, pace.Draw()).Object(); });
    }

    spawner.ClientSpawnPoints = {lot.Child("pavement_west"), lot.Child("pavement_east")};
    for (const DataNode& item : data["unseen_spawn_points"].Items()) {
        SceneObject& point = parent.AddChild("unseen_spawn_point");
        point.SetPosition(item.Vector());
        spawner.unseenSpawnPoints.emplace_back(point);
    }
    return spawner;
}

ClientSpawner& BuildCitizenSpawner(SceneObject& parent, SceneObject& lot, const std::vector<std::string>& looks,
                                   const DataNode& data) {
    auto& spawner = parent.AddChild("citizen_spawner").Add<ClientSpawner>();
    spawner.CitizensParent = spawner.Object();
    for (const std::string& look : looks) {
        spawner.ClientPrefabs.emplace_back(
            [look, pace = WalkingPace(data)]() -> SceneObject& { return BuildCitizen(look, pace.Draw()); });
    }
    // The order sets the direction: citizens start at the first point and walk to the second, from
    // west to east. This spawner gets no ClientSpawnPoints or ClientsParent, so it can make
    // citizens only.
    spawner.CitizensSpawnPoints = {lot.Child("pavement_west"), lot.Child("pavement_east")};
    return spawner;
}

// Solid, and there to be tapped, for as long as he stands still.
SceneObject& BuildStandingBody(SceneObject& person) {
    SceneObject& standing = person.AddChild("standing_body");
    standing.SetLayer(kInteractableLayer);
    const auto& body = standing.Add<CharacterController>();
    auto& obstacle = standing.Add<NavMeshObstacle>();
    obstacle.centre = body.centre;
    obstacle.size = {2 * body.radius, body.height, 2 * body.radius};
    return standing;
}

}  // namespace

// `lot` must already have both pavement children, as the spawners look them up here. The manager
// is returned before its Init has been called, which is left to the caller.
ClientManager& BuildClients(SceneObject& lot, SceneObject& player) {
    const DataNode data = Assets::Get().Data("clients");
    const DataNode shoppers = data["shoppers"];
    const DataNode citizens = data["citizens"];
    const std::vector<std::string> looks = ReadLooks(data["looks"]);

    SceneObject& clients = Scene::Get().Add("clients");
    auto& manager = clients.Add<ClientManager>();
    manager.ClientSpawner = BuildShopperSpawner(clients, lot, looks, shoppers);
    manager.CitizenSpawner = BuildCitizenSpawner(clients, lot, looks, citizens);
    manager.clientTimer = ReadSpawnTimer(shoppers);
    manager.citizenTimer = ReadSpawnTimer(citizens);
    manager.maxClients = ReadHeadCount(shoppers["max_clients"]);
    manager.maxVehicleClients = ReadHeadCount(shoppers["max_vehicle_clients"]);
    manager.maxBoughtProducts = ReadHeadCount(shoppers["max_bought_products"]);

    // An agent that is never given a path only takes up room.
    player.Add<NavMeshAgent>().radius = kRoomForPlayer;
    return manager;
}

TalkableClient& BuildNeighbour(const SceneObject& door, ClientManager& manager) {
    StoreClient& client = BuildClient("person_farmer", WalkingPace(Assets::Get().Data("clients")["shoppers"]).slowest);
    SceneObject& neighbour = client.Object();
    neighbour.name = "neighbour";
    // The offset is added along the world's axes, so turning the door does not move him round it.
    neighbour.SetPose(door.Position() + kNeighbourOffset, AngleAxis(kNeighbourYaw, kUp));
    SceneObject& standing = BuildStandingBody(neighbour);

    auto& talkable = neighbour.Add<TalkableClient>();
    talkable.defaultAction = ActionType::TALK;
    talkable.oneTimeDialog = true;
    talkable.storeClient = client;
    talkable.clientModel = client.clientModel;
    talkable.walkingClient = client.walkingClient;
    // The talk borrows the close-up camera and the outline that BuildClient has already made for
    // haggling, so these must be set on the client by now.
    talkable.dialogCamera = client.negotiationsClient->negotiationsCamera;
    talkable.outlineFast = client.negotiationsClient->outlineFast;

    auto& waiting = neighbour.Add<WaitingClient>();
    // Once he sets off, the solid body and its obstacle must not go with him, or he would be
    // walking inside his own obstacle.
    waiting.onConditionMet.Subscribe(standing, [&standing](WaitingClient&) { standing.SetActive(false); });
    waiting.onConditionMet.Subscribe(manager, &ClientManager::StartWaitingClientMoveToProducts);
    return talkable;
}

}  // namespace tallowin
