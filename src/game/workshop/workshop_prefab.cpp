/*
 * Assembles the workshop from its model and its data node, and wires the pieces to the managers
 * that run it. BuildWorkshop looks up named children of the building and passes it to the helpers,
 * which add components to those children and fill in their references. Vehicles, job clients and
 * countdowns are not made here: each is stored as a callable that builds one on demand, holding
 * what it needs by value. The client templates and the environment's bubble skin have to be in
 * place beforehand, since the first are wrapped and the second is copied.
 */
#include "game/workshop/workshop_prefab.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scene.h"
#include "engine/text/world_label.h"
#include "engine/ui/theme.h"
#include "game/clients/client_manager.h"
#include "game/clients/client_spawner.h"
#include "game/clients/negotiations_client.h"
#include "game/clients/person_prefab.h"
#include "game/clients/store_client.h"
#include "game/core/environment.h"
#include "game/core/helpers/info_3d_object.h"
#include "game/core/layers.h"
#include "game/core/speech_bubble.h"
#include "game/core/utils.h"
#include "game/interaction/interactable.h"
#include "game/workshop/job_client.h"
#include "game/workshop/job_screens.h"
#include "game/workshop/job_vehicle.h"
#include "game/workshop/jobs_manager.h"
#include "game/workshop/part_delivery.h"
#include "game/workshop/workshop_manager.h"

namespace tallowin {
namespace {

constexpr float kLiftHeight = 1.3f;
constexpr float kCountdownHeight = 2.25f;
// Metres wide and high, between the pillars on either side of the hatch, and the size that the text is measured at. It
// sits just over the hatch's frame, low enough to be read by a player who stands close to throw a box in.
const Vec2 kHatchTextSize{1.9f, 0.36f};
constexpr float kHatchTextDrop = 0.16f;
constexpr float kHatchTextMeasure = 64;
// Over the close-ups and the player's own view.
constexpr int kRevealCameraPriority = 10;

// `name` and 0, 1, 2 and so on, for as long as the model has them.
std::vector<Ref<SceneObject>> NumberedChildren(SceneObject& building, std::string_view name) {
    // The size of the list is the next number to ask for, so the numbers must start at 0 and have
    // no gap: with lift_point_0, lift_point_1 and lift_point_3, the search for 2 fails and the
    // list has two entries.
    std::vector<Ref<SceneObject>> children;
    while (SceneObject* child = building.FindChild(fmt::format("{}_{}", name, children.size()))) {
        children.emplace_back(child);
    }
    return children;
}

// The point's parent is the arm that moves, so the point rides up and down with it. The height
// that the arm has now counts as down, so this must run before anything lifts it: an arm at a
// local height of 0.2 gets 1.5 as its upper position.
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
        // Checked while the game is being built, so that a wrong name shows up at once and not
        // when the first job asks for that vehicle.
        if (!Assets::Get().Exists("models/" + item.String() + ".glb")) item.Refuse("names no model");
        Assets::Get().Preload(item.String());
        // The model's name and the colours are captured by value, because `item` and the local
        // list are gone by the time a job calls this. Each call makes a new vehicle.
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

// Boxes thrown into his reach are his, and so is a tap on it.
SceneObject& BuildMechanic(SceneObject& building) {
    // The trigger gets the layer and the NpcMechanic, and the person with the StoreClient hangs
    // below it. It is the trigger that is returned, so whoever holds it holds both.
    SceneObject& reach = building.Child("mechanic_trigger");
    reach.SetLayer(kInteractableLayer);

    StoreClient& client = BuildClient("person_mechanic", /*speed=*/1);
    SceneObject& person = client.Object();
    person.name = "mechanic";
    person.SetParent(reach);
    // Posed after the parent is set, so that mechanic_point has the last word on where he stands,
    // whatever the change of parent did to his transform.
    person.SetPose(building.Child("mechanic_point"));

    auto& mechanic = reach.Add<NpcMechanic>();
    mechanic.defaultAction = ActionType::TALK;
    mechanic.storeClient = client;
    mechanic.outlineFast = AddFocusOutline(*client.Pivot);
    mechanic.remainPartsCardboxSpawnPoint = building.Child("mechanic_return_point");
    return reach;
}

SceneObject& BuildPartsHatch(SceneObject& building) {
    SceneObject& hatch = building.Child("parts_hatch_trigger");
    hatch.SetLayer(kZoneLayer);

    auto& door = hatch.Add<WorkshopDoor>();
    // The collider comes with the model; nothing here adds one.
    door.trigger = hatch.Get<Collider>();
    door.remainPartsCardboxSpawnPoint = building.Child("parts_hatch_return_point");
    door.infoTextGoodColor = Theme::kGreen;
    door.infoTextBadColor = Theme::kRed;
    door.canvas = building.Child("parts_hatch_text");
    SceneObject& info = door.canvas->AddChild("info");
    // The label hangs 0.16 below the canvas's origin, along the canvas's own axes.
    info.SetLocalPosition(-kUp * kHatchTextDrop);
    auto& text = info.Add<WorldLabel>();
    text.SetSize(kHatchTextSize);
    text.SetStyle(
        {.size = kHatchTextMeasure, .align = TextAlign::Centre, .edge = TextEdge::Outline, .edgeColor = Theme::kCream});
    door.infoText = text;
    // Comes last, once the canvas and the label are both set, so that the hatch starts without a
    // message.
    door.HideInfo();
    return hatch;
}

// A client's template with the part that deals in workshop jobs.
ClientSpawner::Prefab WithJobClient(ClientSpawner::Prefab person) {
    // The given template moves into the new one, so a call first builds the person as before and
    // then adds the JobClient. Wrapping a template twice would add two of them.
    return [person = std::move(person)]() -> SceneObject& {
        SceneObject& built = person();
        auto& job = built.Add<JobClient>();
        job.storeClient = built.Get<StoreClient>();
        // Taken from the store client, so the inner template must have set it by the time it
        // returns.
        job.negotiationsClient = job.storeClient->negotiationsClient;
        return built;
    };
}

// Over the client's head, facing the player.
SceneObject& BuildCountdown(const std::shared_ptr<Texture>& skin) {
    // The object at the feet is what the caller gets and places; the bubble follows as its child,
    // 2.25 higher. The bubble starts with empty text, and the timer is given its label to write
    // to.
    SceneObject& feet = Scene::Get().Add("job_countdown");
    Info3dObject& bubble = BuildSpeechBubble({}, skin);
    bubble.Object().SetParent(feet, Keep::Local);
    bubble.Object().SetLocalPosition(kUp * kCountdownHeight);
    // The camera is looked up for each countdown as it is made, not once when the workshop is
    // built.
    bubble.SetTracking(Utils::GetMainCamera().Object());
    feet.Add<ClientWaitForJobCompleteTimer>().text = bubble.label;
    return feet;
}

}  // namespace

void BuildWorkshop(SceneObject& managers, ClientManager& clients, Environment& environment, MainUIManager& screens) {
    const DataNode data = Assets::Get().Data("workshop");
    SceneObject& building = Assets::Get().Instantiate("workshop");
    // Marks the renderers that the model has at this moment. The mechanic joins the building
    // further down, and would be marked static as well if this ran after him.
    for (MeshRenderer* renderer : building.FindAllInChildren<MeshRenderer>()) renderer->isStatic = true;

    auto& workshop = managers.AddChild("workshop_manager").Add<WorkshopManager>();
    workshop.defaultWall = building.Child("for_sale_banner");
    workshop.wallWithEnabledWorkshop = BuildPartsHatch(building);
    workshop.workshopBanner = building.Child("open_banner");
    workshop.mechanic = BuildMechanic(building);

    SceneObject& door = building.Child("roll_door");
    workshop.movingWorkshopDoors = door;
    workshop.movingWorkshopDoorsClosePosition = door.LocalPosition();
    // The marker for the open door may sit under another parent, so its world position is
    // converted to the space of the door's parent. That is the space the closed position is in, so
    // the door can move from one to the other.
    workshop.movingWorkshopDoorsOpenPosition = door.Parent()->ToLocal(building.Child("roll_door_open").Position());

    workshop.WorkshopCamera = building.Child("reveal_camera");
    // Switched off before it becomes a virtual camera, so that its high priority does not take the
    // view until something activates it.
    workshop.WorkshopCamera->SetActive(false);
    auto& revealCamera = workshop.WorkshopCamera->Add<VirtualCamera>();
    revealCamera.priority = kRevealCameraPriority;
    revealCamera.cuts = true;

    for (const Ref<SceneObject>& point : NumberedChildren(building, "lift_point")) {
        workshop.jobVehiclePoints.emplace_back(BuildLift(*point));
    }
    workshop.jobVehiclePrefabs = ReadJobVehicles(data);
    clients.jobClientsWaitingPoints = NumberedChildren(building, "waiting_point");
    // Replaces each template in the spawner's own list, through the reference. Templates that are
    // added to the list later get no JobClient from here.
    for (ClientSpawner::Prefab& person : clients.ClientSpawner->ClientPrefabs) person = WithJobClient(person);
    const DataNode timing = data["clients"];
    clients.jobClientTimer = {timing["base_spawn_time"].Positive(), timing["random_spawn_time"].Positive()};

    auto& jobs = managers.AddChild("jobs_manager").Add<JobsManager>();
    // Each job needs a lift, so the lift points must have been collected by now. A limit of 4 with
    // two lifts becomes 2, and a building without lifts allows no jobs.
    jobs.MaxJobsCount = std::min(jobs.MaxJobsCount, static_cast<int>(workshop.jobVehiclePoints.size()));
    // Copies the skin, so a bubbleSkin that is set after this point does not reach the countdowns.
    environment.ClientWaitForJobCompleteTimerPrefab = [skin = environment.bubbleSkin]() -> SceneObject& {
        return BuildCountdown(skin);
    };
    BuildJobScreens(screens);
}

}  // namespace tallowin
