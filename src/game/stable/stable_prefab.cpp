/*
 * Sets up the horse roster from data and assembles the stable's building, stalls and horses from
 * model parts found by name. BuildHorseKeeping reads the settings and gives the manager a function
 * that builds a horse on demand. BuildStable puts up the building and turns its numbered parts
 * into stalls. A horse reads its stall's id from the objects above it, so the stall must be built
 * before the horse that stands in it.
 */
#include "game/stable/stable_prefab.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/world_label.h"
#include "game/catalogue/catalogue.h"
#include "game/catalogue/catalogue_fields.h"
#include "game/core/environment.h"
#include "game/core/helpers/area_trigger_enter.h"
#include "game/core/layers.h"
#include "game/player/look_at_player_position.h"
#include "game/player/near_player_colliders.h"
#include "game/stable/care/care_prefab.h"
#include "game/stable/horse_entity.h"
#include "game/stable/horse_stable.h"
#include "game/stable/horse_stall.h"
#include "game/stable/horse_stat_indicator.h"
#include "game/stable/horses_manager.h"

namespace tallowin {
namespace {

// Neighbours idle at slightly different paces, or they would nod as one.
constexpr float kSlowestHorseIdle = 0.85f;
// Multiplied by the stall id: stall 0 idles at 0.85 and stall 3 at 0.85 + 3 * 0.04 = 0.97.
constexpr float kHorseIdleStep = 0.04f;
// From over the back to above the ears, or the head would hide the badges from the aisle.
const Vec3 kIndicatorsLift{0, 0.62f, 0.8f};

HorseEntity& BuildHorse(const HorsePreset& preset, SceneObject& point, const std::shared_ptr<Texture>& indicatorSkin) {
    SceneObject& body = Assets::Get().Instantiate(preset.model, point);
    body.name = "horse";
    auto& horse = body.Add<HorseEntity>();
    horse.defaultAction = ActionType::USE;
    horse.ticksOnlyWhilePressed = true;
    horse.infoPoint = body.Child("info");

    // The point must lie under an object that carries a HorseStall. BuildStall sees to that by
    // adding the component to the object that holds the point.
    const auto stallId = static_cast<float>(point.FindInParents<HorseStall>()->Id);
    horse.animator = body.Get<Animator>();
    horse.animator->Clip("idle").speed = kSlowestHorseIdle + kHorseIdleStep * stallId;
    horse.animator->Play("idle");
    AddCoatAndHooves(body);
    body.Add<NearPlayerColliders>();

    SceneObject& indicators = body.Child("indicators");
    // Added to the offset that the model already has, so each model can still place its own
    // indicators.
    indicators.SetLocalPosition(indicators.LocalPosition() + kIndicatorsLift);
    indicators.Add<LookAtPlayerPosition>();
    horse.indicatorsContainer = indicators;
    horse.dirtIndicator = BuildStatIndicator(indicators, "🧽", -1, indicatorSkin);
    horse.hairMessIndicator = BuildStatIndicator(indicators, "🪮", 0, indicatorSkin);
    horse.shoeIndicator = BuildStatIndicator(indicators, "🔨", 1, indicatorSkin);
    return horse;
}

HorseStall& BuildStall(SceneObject& object, int id) {
    // Parts carry the stall's number in their names: for stall 2 the door is `door_2` and its open
    // place is marked by `door_open_2`.
    const auto part = [&](std::string_view name) -> SceneObject& {
        return object.Child(fmt::format("{}_{}", name, id));
    };
    SceneObject& leaf = part("door");
    // The door slides, so it must not stay static like the rest of the building.
    leaf.Get<MeshRenderer>().isStatic = false;
    auto& door = leaf.Add<HorseStallDoor>();
    door.ticksOnlyWhilePressed = true;
    door.movingObject = leaf;
    // The model has its doors shut, so this is read before anything can move the leaf.
    door.closedPosition = leaf.LocalPosition();
    door.openPosition = part("door_open").LocalPosition();

    auto& stall = object.Add<HorseStall>();
    stall.Id = id;
    stall.horsePoint = part("horse_point");
    stall.StallDoor = door;
    stall.HorseRentedText = part("plate").Get<WorldLabel>();
    stall.BlockingCollider = part("blocking").Get<Collider>();
    stall.BlockingCollider->SetEnabled(false);
    return stall;
}

HireTerms ReadHireTerms(const DataNode& data) {
    const HireTerms terms{
        .baseHireTime = data["base_time"].Int(),
        .maxHireTime = data["max_time"].Int(),
        .hireTimeStep = data["time_step"].Int(),
        .baseHireCost = ReadIndex(data["base_cost"]),
        .baseHireStepMultiplier = data["step_multiplier"].Positive(),
    };
    // The checks run once all the terms are read, and each one refuses on the field at fault, so
    // the complaint points to the right entry in the data.
    if (terms.baseHireTime <= 0) data["base_time"].Refuse("must be above zero");
    if (terms.hireTimeStep <= 0) data["time_step"].Refuse("must be above zero");
    // Equal values pass: a base of 2 with a maximum of 2 is accepted, a maximum of 1 is refused.
    if (terms.maxHireTime < terms.baseHireTime) data["max_time"].Refuse("must not be below base_time");
    return terms;
}

}  // namespace

HorsesManager& BuildHorseKeeping(SceneObject& managers, Environment& environment, SceneObject& plot,
                                 const Catalogue& catalogue) {
    environment.horseStableRoot = plot;
    for (const StableUpgradeData& upgrade : catalogue.StableUpgrades()) {
        // Names are appended in the catalogue's order, upgrade 2 giving `stable_2`. A second call
        // on the same environment would list them all twice.
        environment.horseStablePrefabs.push_back(fmt::format("stable_{}", upgrade.id));
    }

    const DataNode data = Assets::Get().Data("horses");
    auto& manager = managers.AddChild("horses").Add<HorsesManager>();
    manager.HorsePresets = ReadHorsePresets(data["presets"]);
    manager.tickHorsesTime = data["tick_time"].Positive();
    manager.statDecreaseEveryTickMin = ReadIndex(data["stat_decrease_from"]);
    manager.statDecreaseEveryTickMax = ReadIndex(data["stat_decrease_below"]);
    manager.hireTerms = ReadHireTerms(data["hire"]);
    // The skin is painted once, when the lambda is made, and every horse built through it shares
    // that texture.
    manager.horseTemplate = [skin = HorseStatIndicator::PaintSkin()](const HorsePreset& preset,
                                                                     SceneObject& point) -> HorseEntity& {
        return BuildHorse(preset, point, skin);
    };
    return manager;
}

// Only adds a building. One that already stands on the plot is left as it is, so clearing it away
// is up to the caller.
HorseStable& BuildStable(const std::string& model, SceneObject& plot) {
    SceneObject& building = Assets::Get().Instantiate(model, plot);
    building.name = "stable";
    // Has to come before the stalls, because BuildStall clears the flag on the doors. In the other
    // order this loop would make them static again.
    for (MeshRenderer* renderer : building.FindAllInChildren<MeshRenderer>()) renderer->isStatic = true;

    auto& stable = building.Add<HorseStable>();
    stable.DoorPoint = building.Child("entrance");
    // Stops at the first number that is missing: with `stall_0`, `stall_1` and `stall_3`, only two
    // stalls are made. Numbers without gaps keep a stall's id equal to its index in HorseStalls.
    for (int id = 0; SceneObject* stall = building.FindChild(fmt::format("stall_{}", id)); ++id) {
        stable.HorseStalls.emplace_back(BuildStall(*stall, id));
    }

    stable.playerToolPickups = BuildToolStands(building);

    SceneObject& area = building.Child("stable_area");
    area.SetLayer(kZoneLayer);
    area.Add<HorseStableArea>();
    area.Add<AreaTriggerEnter>().areaId = kStableAreaId;
    return stable;
}

}  // namespace tallowin
