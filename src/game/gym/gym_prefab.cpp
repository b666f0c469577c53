/*
 * Builds the gym from its data: the catalogue of machines, the machines standing in the corner,
 * the band table and the player's wrench and spray. The catalogue is loaded first, because placing
 * a machine looks it up there and keeps a pointer to its entry. Bad references in the data are
 * refused while loading. What is built ends up in the manager, the store, the environment and the
 * player, which use it from then on.
 */
#include "game/gym/gym_prefab.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/scene/scene.h"
#include "game/checkout/gym_band_object.h"
#include "game/clients/client_model.h"
#include "game/clients/overhead_prefab.h"
#include "game/core/environment.h"
#include "game/core/helpers/particle_look.h"
#include "game/core/layers.h"
#include "game/gym/gym_band_table.h"
#include "game/gym/gym_machine.h"
#include "game/gym/gym_machine_additional_accessory.h"
#include "game/gym/gym_machine_effect.h"
#include "game/gym/gym_machine_manager.h"
#include "game/gym/machine_tools.h"
#include "game/interaction/interactable.h"
#include "game/player/player_object.h"
#include "game/player/tools/player_tool_pickup.h"
#include "game/stable/care/care_prefab.h"
#include "game/store/store.h"

namespace tallowin {
namespace {

constexpr std::array kBandModels{"gym_band_0", "gym_band_1"};
constexpr float kBandTapRadius = 0.12f;
constexpr float kCarryGap = 1.6f;
// The look that every shopper has, whose clips the training types name.
constexpr const char* kClipModel = "person_0";

// `name` and 0, 1, 2 and so on, for as long as the model has them.
std::vector<Ref<SceneObject>> NumberedChildren(SceneObject& model, std::string_view name) {
    std::vector<Ref<SceneObject>> children;
    // The list's size is the next number to look for. With client_point_0, client_point_1 and
    // client_point_3 the search stops at the missing 2, so a gap in the numbering hides the points
    // after it.
    while (SceneObject* child = model.FindChild(fmt::format("{}_{}", name, children.size()))) {
        children.emplace_back(child);
    }
    return children;
}

// The index counts in ClientModel's clip order, not in the order of the model file, because that
// is how the training data is read when the clip is played. A clip that stands third in that order
// gives 2.
int TrainingClipIndex(const DataNode& clip) {
    std::vector<std::string> names;
    for (const auto& each : Assets::Get().GetModel(kClipModel).clips) names.push_back(each->name);
    const std::vector<std::string> order = ClientModel::ClipOrder(names);
    const auto found = std::ranges::find(order, clip.String());
    if (found == order.end()) clip.Refuse("names no clip of the shoppers");
    return static_cast<int>(found - order.begin());
}

void LoadCatalogue(GymMachineManager& manager, const DataNode& data) {
    // The types go in before the machines, whose entries are matched against them by name.
    for (const DataNode& type : data["types"].Items()) manager.types.push_back({type.String()});
    const auto typeNamed = [&manager](const DataNode& name) -> const GymMachineTypeData* {
        for (const GymMachineTypeData& type : manager.types) {
            // The address stays good because a deque does not move its elements when more are
            // added at the end.
            if (type.id == name.String()) return &type;
        }
        // Here and below, the code counts on Refuse not returning: this path has no value to
        // return, and later ones would use a failed search's result.
        name.Refuse("names no type");
    };

    for (const DataNode& entry : data["machines"].Items()) {
        // Filled in place in the deque, since the licence and the machines on the floor keep
        // pointers to this entry.
        GymMachineData& machine = manager.machines.emplace_back();
        machine.productId = entry["id"].Int();
        machine.furnitureName = entry["name"].String();
        machine.productPrefabName = entry["model"].String();
        machine.storageType = StorageType::None;
        machine.boxNumber = 1;
        machine.unitPrice = entry["unit_price"].Positive();
        machine.gymMachineType = typeNamed(entry["type"]);
        machine.producerData.name = entry["producer"].String();
        machine.usePrice = entry["use_price"].Positive();
        machine.marketUsePrice = entry["market_use_price"].Positive();
        for (const DataNode& training : entry["trainings"].Items()) {
            // The clip's name is turned into its index once, here, so a misspelt clip stops the
            // loading rather than a training.
            machine.trainingTypesData.push_back({.npcAnimationIndex = TrainingClipIndex(training["clip"]),
                                                 .trainingTime = training["time"].Positive()});
        }
        if (machine.trainingTypesData.empty()) entry["trainings"].Refuse("must not be empty");
        // Checked for each entry, so that a wrong model name comes to light even for a machine
        // that has no place in the corner.
        if (!Assets::Get().Exists("models/" + machine.ModelName() + ".glb")) entry["model"].Refuse("names no model");
    }

    const DataNode licenseEntry = data["license"];
    GymMachineLicenseData& license = manager.licenses.emplace_back();
    license.productId = licenseEntry["id"].Int();
    license.unitPrice = licenseEntry["price"].Positive();
    license.requiredStoreLevel = licenseEntry["required_store_level"].Int();
    for (const DataNode& id : licenseEntry["machines"].Items()) {
        // The licence names machines by id, so they must have been loaded by now.
        const auto machine = std::ranges::find(manager.machines, id.Int(), &GymMachineData::productId);
        if (machine == manager.machines.end()) id.Refuse("names no machine");
        // The link goes both ways: the machine asks its licence whether it is unlocked, and the
        // manager lists machines through their licences. A machine in no licence keeps a null here
        // and falls back to the general product rule.
        machine->License = &license;
        license.licensedProducts.push_back(&*machine);
    }
    manager.LicensedGymMachines.push_back(&license);
}

GymMachineEffect& AddEffect(SceneObject& model, GymMachineEffectType type, const std::string& node) {
    auto& effect = model.Add<GymMachineEffect>();
    effect.Type = type;
    // The node belongs to the model and is only referred to here; GymMachine turns it on and off
    // by the effect's type.
    effect.gameObjects.emplace_back(model.Child(node));
    return effect;
}

ParticleSystem& AddSparks(SceneObject& point, Color color) {
    return AddParticles(point, {.coneAngle = 70,
                                .rate = 14,
                                .lifetime = 0.6f,
                                .speed = 1.2f,
                                .gravity = 4,
                                .startSize = 0.035f,
                                .endSize = 0.01f,
                                .colour = color});
}

void AddAccessories(GymMachine& machine, const DataNode& list) {
    for (const DataNode& entry : list.Items()) {
        auto& accessory = machine.Object().Add<GymMachineAdditionalAccessory>();
        // Must be set before the component's first frame, when the accessory's resting place is
        // read from it.
        accessory.accessory = machine.Object().Child(entry["node"].String());
        accessory.requiredJointId = entry["joint"].String();
        accessory.positionOffset = entry["position"].Vector();
        accessory.rotationOffset = entry["angles"].Vector();
        // The machine goes through this list when a shopper gets on and again when the shopper
        // leaves.
        machine.additionalAccessories.emplace_back(accessory);
    }
}

GymMachine& BuildGymMachine(SceneObject& parent, const GymMachineData& data, const DataNode& entry,
                            const DataNode& effects) {
    SceneObject& model = Assets::Get().Instantiate(data.ModelName(), parent);
    for (MeshRenderer* renderer : model.FindAllInChildren<MeshRenderer>()) renderer->castsShadow = false;
    auto& machine = model.Add<GymMachine>();
    machine.furnitureData = &data;
    machine.defaultAction = ActionType::MOVE;
    machine.needOutline = false;
    machine.ticksOnlyWhilePressed = true;
    machine.OverrideDragDistance = true;
    machine.DragDistance = kCarryGap;
    // These points are looked up by number and may be absent, while the training point below is a
    // single named node.
    machine.MoveToClientPositions = NumberedChildren(model, "client_point");
    machine.defaultClientPositionOnTraining = model.Child("training_point");

    AddEffect(model, GymMachineEffectType::Dirty, "dirt");
    auto& damage = AddEffect(model, GymMachineEffectType::Broke, "damage");
    // The sparks belong to the damage effect, so they start and stop together with the damage
    // node; the dirt has no particles.
    damage.particleSystems.emplace_back(AddSparks(model.Child("sparks_point"), effects["sparks_color"].Colour()));
    AddAccessories(machine, entry["accessories"]);

    SceneObject& warning = BuildOverheadSign("warning_sign");
    warning.SetParent(model, Keep::Local);
    // Cleared after the parenting, which keeps the local values, so the sign sits at the machine's
    // origin.
    warning.SetLocalPosition({});
    machine.warning = warning;
    return machine;
}

SceneObject& PlaceOnFloor(SceneObject& building, const std::string& model, const DataNode& spot) {
    SceneObject& object = Assets::Get().Instantiate(model, building);
    object.SetLocalPosition(spot["position"].Vector());
    // Only the turn about the vertical axis comes from the data, so the object stands upright in
    // the building.
    object.SetLocalEuler({0, spot["yaw"].Float(), 0});
    return object;
}

// The manager's map is filled once it is created.
const GymMachineData* FindMachine(const GymMachineManager& manager, int id) {
    // Searches the loaded entries themselves, so a machine can be placed before the manager's map
    // exists.
    const auto found = std::ranges::find(manager.machines, id, &GymMachineData::productId);
    return found == manager.machines.end() ? nullptr : &*found;
}

void PlaceMachines(GymMachineManager& manager, Store& store, SceneObject& building, const DataNode& data) {
    for (const DataNode& spot : data["corner"].Items()) {
        // Kept in a local because the iterator found below points into it and is still read when
        // the machine is built.
        const auto entry = data["machines"].Items();
        const int id = spot["machine"].Int();
        // The raw entry is needed besides the catalogue data, because the list of accessories is
        // read from it and is not kept in GymMachineData.
        const auto item = std::ranges::find_if(entry, [id](const DataNode& each) { return each["id"].Int() == id; });
        const GymMachineData* machineData = FindMachine(manager, id);
        if (!machineData || item == entry.end()) spot["machine"].Refuse("names no machine");
        // Nothing here repairs or cleans the machine, so both its counters stay at 0 and the
        // player has to clean and then repair it before shoppers can use it.
        GymMachine& machine = BuildGymMachine(*store.GymMachinesParent, *machineData, *item, data["effects"]);
        // The spot is given relative to the building while the machine hangs under the store's own
        // parent object, so it is converted to world space. With the building turned by 90
        // degrees, a spot's yaw of 45 gives 135.
        machine.Object().SetPosition(building.ToWorld(spot["position"].Vector()));
        machine.Object().SetEuler({0, building.Euler().y + spot["yaw"].Float(), 0});
    }
}

SceneObject& BuildBand(const std::string& model) {
    SceneObject& object = Assets::Get().Instantiate(model);
    object.SetLayer(kInteractableLayer);
    auto& collider = object.Add<SphereCollider>();
    collider.radius = kBandTapRadius;
    collider.isTrigger = true;
    auto& band = object.Add<GymBandObject>();
    // The outline is made from the finished band object and kept on it, so each band has its own.
    band.outlineFast = AddFocusOutline(object);
    return object;
}

GymBandTable& BuildBandTable(SceneObject& building, const DataNode& spot) {
    SceneObject& model = PlaceOnFloor(building, "gym_band_table", spot);
    for (MeshRenderer* renderer : model.FindAllInChildren<MeshRenderer>()) renderer->isStatic = true;
    auto& table = model.Add<GymBandTable>();
    table.NpcLookPoint = model.Child("look_point");
    table.NpcMovePoints = NumberedChildren(model, "npc_point");
    return table;
}

SceneObject& AddHeldModel(PlayerTool& tool, const std::string& model, const DataNode& pose) {
    SceneObject& object = Assets::Get().Instantiate(model, tool.Object());
    object.SetLayerWithChildren(kToolLayer);
    // The pose from the data goes on the tool's object and not on the model, which leaves the
    // model's own transform free to be turned.
    tool.Object().SetLocalPosition(pose["position"].Vector());
    tool.Object().SetLocalEuler(pose["angles"].Vector());
    return object;
}

Ref<AudioSource> AddWorkSound(PlayerTool& tool, const std::string& clip) {
    auto& source = tool.Object().AddChild(clip).Add<AudioSource>();
    source.clip = &Audio::Get().Clip(clip);
    // A looping clip does not end by itself, so whoever plays it must also stop it.
    source.loop = true;
    return source;
}

// Hangs the tool on the camera, so that it follows the player's view, and lists it among the
// player's tools under its id.
template <class Tool>
Tool& AddTool(PlayerObject& player, const std::string& id) {
    auto& tool = player.Camera->AddChild(id + "_in_hand").Add<Tool>();
    tool.Id = id;
    player.tools.emplace_back(tool);
    return tool;
}

void BuildTools(GymMachineManager& manager, PlayerObject& player, SceneObject& building, const DataNode& data) {
    const DataNode wrenchPose = data["tools"]["wrench"];
    auto& wrench = AddTool<WrenchTool>(player, "wrench");
    // Below the hand, which the player sets back each frame, so that the turning goes on.
    SceneObject& hand = wrench.Object().AddChild("hand");
    hand.SetLayer(kToolLayer);
    wrench.pivot = AddHeldModel(wrench, "wrench", wrenchPose);
    // AddHeldModel has put the model directly on the tool. This moves it below the hand and keeps
    // its local pose, so that the wrench turns there while the tool's object is set back.
    wrench.pivot->SetParent(hand, Keep::Local);
    wrench.rotateVector = wrenchPose["turn"].Vector();
    wrench.duration = wrenchPose["turn_time"].Positive();
    wrench.workSound = AddWorkSound(wrench, "gym_wrench");

    auto& spray = AddTool<SprayTool>(player, "spray");
    SceneObject& bottle = AddHeldModel(spray, "spray", data["tools"]["spray"]);
    SceneObject& nozzle = bottle.AddChild("mist");
    nozzle.SetLocalPosition({0, 0.2f, 0.04f});
    // Set separately, because the nozzle was added after AddHeldModel had put the bottle and its
    // children on the tool layer.
    nozzle.SetLayer(kToolLayer);
    spray.particleSystem = AddParticles(nozzle, {.coneAngle = 18,
                                                 .rate = 40,
                                                 .lifetime = 0.5f,
                                                 .speed = 1.4f,
                                                 .startSize = 0.02f,
                                                 .endSize = 0.12f,
                                                 .colour = Color::Hex(0xDFF4FF, 0.7f)});
    spray.workSound = AddWorkSound(spray, "gym_spray");

    SceneObject& rack = PlaceOnFloor(building, "gym_tool_rack", data["tool_rack"]);
    rack.Child("tool_rack").Get<MeshRenderer>().isStatic = true;
    // The ids are those of the tools built above and also name the rack's nodes, so wrench is
    // placed at stand_wrench.
    for (const char* id : {"wrench", "spray"}) {
        manager.toolStands.emplace_back(BuildToolStand(rack.Child(fmt::format("stand_{}", id)), id));
    }
}

}  // namespace

void BuildGym(SceneObject& managers, SceneObject& building, Store& store, Environment& environment,
              PlayerObject& player) {
    const DataNode data = Assets::Get().Data("gym");
    auto& manager = managers.AddChild("gym_machine_manager").Add<GymMachineManager>();
    // Must come before PlaceMachines, which refuses any machine that is not in the catalogue.
    LoadCatalogue(manager, data);

    // The machines are built under this object, so it has to exist before they are placed.
    store.GymMachinesParent = building.AddChild("gym_machines");
    PlaceMachines(manager, store, building, data);
    store.gymBandTable = BuildBandTable(building, data["band_table"]);
    for (const char* model : kBandModels) {
        // Stored as a function that builds a new band on each call. The name is captured by value,
        // since the loop variable is gone by then, and the literal it points to lasts as long as
        // the program.
        environment.GymBandPrefabs.emplace_back([model]() -> SceneObject& { return BuildBand(model); });
    }
    // Fills the manager's tool stands, which its OnCreated copies to the player manager, so this
    // too has to be done before OnCreated runs.
    BuildTools(manager, player, building, data);
}

}  // namespace tallowin
