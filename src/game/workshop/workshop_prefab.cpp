#include "game/workshop/workshop_prefab.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/virtual_camera.h"
#include "game/clients/client_manager.h"
#include "game/clients/person_prefab.h"
#include "game/clients/store_client.h"
#include "game/core/layers.h"
#include "game/workshop/job_vehicle.h"
#include "game/workshop/workshop_manager.h"

namespace tallowin {
namespace {

constexpr float kLiftHeight = 1.3f;
// Over the close-ups and the player's own view.
constexpr int kRevealCameraPriority = 10;

// `name` and 0, 1, 2 and so on, for as long as the model has them.
std::vector<Ref<SceneObject>> NumberedChildren(SceneObject& building, std::string_view name) {
    std::vector<Ref<SceneObject>> children;
    while (SceneObject* child = building.FindChild(fmt::format("{}_{}", name, children.size()))) {
        children.emplace_back(child);
    }
    return children;
}

VehiclePoint& BuildLift(SceneObject& point) {
    auto& lift = point.Add<VehiclePoint>();
    lift.arm = point.Parent();
    lift.armDownPositionY = lift.arm->LocalPosition().y;
    lift.armUpPositionY = lift.armDownPositionY + kLiftHeight;
    return lift;
}

std::vector<WorkshopManager::VehiclePrefab> ReadJobVehicles(const DataNode& data) {
    std::vector<Color> colors;
    for (const DataNode& item : data["colours"].Items()) colors.push_back(item.Colour());
    if (colors.empty()) data["colours"].Refuse("must not be empty");

    std::vector<WorkshopManager::VehiclePrefab> prefabs;
    for (const DataNode& item : data["vehicles"].Items()) {
        if (!Assets::Get().Exists("models/" + item.String() + ".glb")) item.Refuse("names no model");
        Assets::Get().Preload(item.String());
        prefabs.emplace_back([model = item.String(), colors]() -> JobVehicle& {
            auto& vehicle = Assets::Get().Instantiate(model).Add<JobVehicle>();
            vehicle.bodyRenderer = vehicle.Object().Child("body").Get<MeshRenderer>();
            vehicle.colors = colors;
            return vehicle;
        });
    }
    if (prefabs.empty()) data["vehicles"].Refuse("must not be empty");
    return prefabs;
}

SceneObject& BuildMechanic(SceneObject& building) {
    SceneObject& reach = building.Child("mechanic_trigger");
    reach.SetLayer(kZoneLayer);

    StoreClient& client = BuildClient("person_mechanic", /*speed=*/1);
    SceneObject& person = client.Object();
    person.name = "mechanic";
    person.SetParent(reach);
    person.SetPose(building.Child("mechanic_point"));
    return reach;
}

SceneObject& BuildPartsHatch(SceneObject& building) {
    SceneObject& hatch = building.Child("parts_hatch_trigger");
    hatch.SetLayer(kZoneLayer);
    return hatch;
}

}  // namespace

void BuildWorkshop(SceneObject& managers, ClientManager& clients) {
    const DataNode data = Assets::Get().Data("workshop");
    SceneObject& building = Assets::Get().Instantiate("workshop");
    for (MeshRenderer* renderer : building.FindAllInChildren<MeshRenderer>()) renderer->isStatic = true;

    auto& workshop = managers.AddChild("workshop_manager").Add<WorkshopManager>();
    workshop.defaultWall = building.Child("for_sale_banner");
    workshop.wallWithEnabledWorkshop = BuildPartsHatch(building);
    workshop.workshopBanner = building.Child("open_banner");
    workshop.mechanic = BuildMechanic(building);

    SceneObject& door = building.Child("roll_door");
    workshop.movingWorkshopDoors = door;
    workshop.movingWorkshopDoorsClosePosition = door.LocalPosition();
    workshop.movingWorkshopDoorsOpenPosition = door.Parent()->ToLocal(building.Child("roll_door_open").Position());

    workshop.WorkshopCamera = building.Child("reveal_camera");
    workshop.WorkshopCamera->SetActive(false);
    auto& revealCamera = workshop.WorkshopCamera->Add<VirtualCamera>();
    revealCamera.priority = kRevealCameraPriority;
    revealCamera.cuts = true;

    for (const Ref<SceneObject>& point : NumberedChildren(building, "lift_point")) {
        workshop.jobVehiclePoints.emplace_back(BuildLift(*point));
    }
    workshop.jobVehiclePrefabs = ReadJobVehicles(data);
    clients.jobClientsWaitingPoints = NumberedChildren(building, "waiting_point");
}

}  // namespace tallowin
