/*
 * Assembles the whole forecourt in one call: it reads the station's data, instantiates its model
 * and adds the working components to nodes found by name. The data goes first into a catalogue
 * component, because pumps, cisterns, cars and tools keep plain pointers into it. Cars and tankers
 * aren't made here; the spawner and the tanker manager get functions that build one when called.
 * Arrows, warnings, price tags and hand tools start switched off, and the components that hold
 * them turn them on. The order of the fuels in the data is carried through to label slots,
 * cisterns and banner rows.
 */
#include "game/gas_station/gas_station_prefab.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scene.h"
#include "engine/text/world_label.h"
#include "game/core/helpers/movers.h"
#include "game/core/helpers/particle_look.h"
#include "game/core/layers.h"
#include "game/gas_station/client_car.h"
#include "game/gas_station/fuel_cistern.h"
#include "game/gas_station/fuel_filler.h"
#include "game/gas_station/fuel_price_banner.h"
#include "game/gas_station/fuel_supply.h"
#include "game/gas_station/fuel_type.h"
#include "game/gas_station/fueling_minigame.h"
#include "game/gas_station/fueling_screen.h"
#include "game/gas_station/gas_pump.h"
#include "game/gas_station/gas_station_tools.h"
#include "game/gas_station/supply_entries.h"
#include "game/gas_station/supply_orders.h"
#include "game/gas_station/tanker.h"
#include "game/gas_station/washing.h"
#include "game/gas_station/washing_minigame.h"
#include "game/hud/main_ui_manager.h"
#include "game/player/player_object.h"
#include "game/store/price_label.h"
#include "game/store/product_prefab.h"

namespace tallowin {
namespace {

// Over the player's own view while the tank is filled by hand.
constexpr int kFuelCameraPriority = 10;
constexpr float kHoseWidth = 0.025f;
// Low on the right of the view, pointing ahead.
const Vec3 kToolInHand{0.22f, -0.22f, 0.45f};
const Color kHoseColour = Color::Hex(0x2B2B30);
constexpr float kPumpLabelHeight = 0.09f;
// The price sits between a fuel's name and its level bar.
const Vec3 kPumpTagAt{0, -0.13f, 0.005f};
// Up on the gantry, where it is read from the forecourt.
constexpr float kStationTagScale = 2.5f;
// The same floor that FuelTypeLabel::Render puts under the bar's X scale, so a new bar and an
// empty cistern look alike.
constexpr float kEmptyBar = 0.001f;
constexpr float kBannerTextHeight = 0.42f;
constexpr float kWarningHeight = 0.2f;
const Color kWarningColour = Color::Hex(0xC8452F);
constexpr float kArrowDown = 90;
// The tyres of the client car and of the tanker.
constexpr float kWheelRadius = 0.37f;
constexpr float kQuarterTurn = 90;

// The catalogue of the forecourt: it lives as long as the scene, which keeps pointers into it.
struct GasStationData {
    // Held by pointer so that each fuel keeps its address while the list grows and when the whole
    // catalogue is moved into its component.
    std::vector<std::unique_ptr<FuelType>> fuels;
    std::unique_ptr<CleaningFluidType> fluid;
    std::unique_ptr<WashingData> washing;
};

// Ties the data's lifetime to a scene object: destroying this component frees the fuels, the fluid
// and the washing prices that others point to.
class GasStationCatalogue : public Component {
public:
    GasStationData data;
};

std::vector<Ref<SceneObject>> NumberedChildren(const SceneObject& parent, std::string_view name) {
    std::vector<Ref<SceneObject>> children;
    // The list's size is the next number to look for, so the search starts at 0 and ends at the
    // first gap: cistern_0, cistern_1 and cistern_3 give two nodes. No match at all gives an empty
    // list.
    while (SceneObject* child = parent.FindChild(fmt::format("{}_{}", name, children.size()))) {
        children.emplace_back(child);
    }
    return children;
}

SplinePath& BuildPath(SceneObject& node) {
    auto& path = node.Add<SplinePath>();
    return path;
}

// Pointing down at what to tap, its face turned the way the player comes from: `sideways` turns it a quarter.
// A price tag such as the shelves have, which the pump or the station shows once it has a price to show.
PriceLabel& AddPriceTag(SceneObject& point, Vec3 at, float scale) {
    PriceLabel& tag = BuildPriceTag();
    SceneObject& object = tag.Object();
    object.SetParent(point, Keep::Local);
    object.SetLocalPosition(at);
    // Multiplies the scale the tag was built with instead of replacing it: 1 leaves a pump's tag
    // at its own size, 2.5 enlarges the one on the washing station.
    object.SetLocalScale(object.LocalScale() * scale);
    // FuelTypeLabel::Render switches a pump's tag on once its label has a fuel.
    object.SetActive(false);
    return tag;
}

SceneObject& BuildArrow(SceneObject& point, bool sideways) {
    SceneObject& arrow = Assets::Get().Instantiate("arrow", &point);
    arrow.SetLocalEuler({kArrowDown, sideways ? kQuarterTurn : 0, 0});
    arrow.Add<MovingObject>().maxMove = {0, 0.25f, 0};
    // Hidden until its owner calls for it, as GasPump does through SetArrowActive.
    arrow.SetActive(false);
    return arrow;
}

WorldLabel& AddWorldLabel(SceneObject& point, Vec2 size, Color colour) {
    auto& label = point.Add<WorldLabel>();
    label.size = size;
    label.SetColor(colour);
    return label;
}

GasStationData ReadData(const DataNode& data) {
    GasStationData read;
    // The order here matters beyond this list. Fuel 0 gets cistern 0, label slot 0 and banner row
    // 0, and as the pump's first fuel it alone decides which pump level applies.
    for (const DataNode& item : data["fuels"].Items()) {
        auto fuel = std::make_unique<FuelType>();
        fuel->productId = item["id"].Int();
        fuel->nameLocalizedString = item["name"].String();
        fuel->unitLocalizedString = item["unit"].String();
        fuel->unitPrice = item["price"].Positive();
        fuel->MarketPrice = item["market_price"].Positive();
        read.fuels.push_back(std::move(fuel));
    }
    // Every later step draws on this list: without a fuel no cistern or banner row would be built,
    // and the pump would have no first fuel to take its level from.
    if (read.fuels.empty()) data["fuels"].Refuse("must not be empty");
    const DataNode fluid = data["cleaning_fluid"];
    read.fluid = std::make_unique<CleaningFluidType>();
    read.fluid->productId = fluid["id"].Int();
    read.fluid->nameLocalizedString = fluid["name"].String();
    read.fluid->unitLocalizedString = fluid["unit"].String();
    read.fluid->maxCapacity = fluid["max_capacity"].Positive();
    const DataNode washing = data["washing"];
    read.washing = std::make_unique<WashingData>();
    // Its price is kept with the products' prices, so its id must be none of theirs.
    read.washing->productId = washing["id"].Int();
    read.washing->unitPrice = washing["price"].Positive();
    read.washing->marketPrice = washing["market_price"].Positive();
    return read;
}

// A pump or a washing station: what a car drives up to along the station's paths, and the player uses once the car
// waits there. Its parts are named after the stop.
template <class Stop>
void BuildCarStop(Stop& stop, SceneObject& station, const std::string& name) {
    // The stop's name gives the names of its nodes: "pump_0" leads to pump_0_collider,
    // pump_0_in_path and pump_0_npc_point. The collider is looked up under the stop itself, the
    // paths and the point under the station, so renaming a node in the model means renaming it
    // here too.
    stop.Object().Child(name + "_collider").SetLayer(kInteractableLayer);
    stop.defaultAction = ActionType::USE;
    stop.CanInteract = false;
    stop.InSpline = BuildPath(station.Child(name + "_in_path"));
    stop.OutSpline = BuildPath(station.Child(name + "_out_path"));
    stop.NpcUsePosition = station.Child(name + "_npc_point");
}

// The warning over a stop that has run dry, hidden until it does.
SceneObject& AddRunDryWarning(SceneObject& at, float width, std::string key) {
    AddWorldLabel(at, {width, kWarningHeight}, kWarningColour).SetKey(std::move(key));
    // For a pump, SetLowFuelAmountInfoActive turns this object on and off; the text itself never
    // changes.
    at.SetActive(false);
    return at;
}

void BuildPump(GasPump& pump, SceneObject& station, const std::vector<const FuelType*>& fuels) {
    SceneObject& node = pump.Object();
    BuildCarStop(pump, station, "pump_0");
    // The pump gets the full list, so whether a fuel shows on it depends on its cistern being in
    // use and not on this list.
    pump.FuelTypes = fuels;
    // The pistol hanging on the pump. It is hidden while the pistol is out and comes back through
    // ReleaseFuelPump, so it is a separate object from the one in the player's hand.
    pump.FuelPumpObject = node.Child("pump_0_pistol");
    pump.LinePoint = node.Child("pump_0_line_point");
    pump.arrow = BuildArrow(node.Child("pump_0_arrow"), /*sideways=*/false);
    pump.lowFuelInfo = AddRunDryWarning(node.Child("pump_0_low_fuel"), 0.9f, "CLIENT_INFO_EMPTY_GAS_PUMP");
    // The model decides how many labels there are, the data how many fuels. With three slots and
    // two fuels the third label stays hidden; with two slots and three fuels the third fuel has no
    // label.
    const auto slots = NumberedChildren(node, "pump_0_label");
    for (std::size_t index = 0; index < slots.size(); ++index) {
        SceneObject& slot = *slots[index];
        auto& label = slot.Add<FuelTypeLabel>();
        label.textLabel = AddWorldLabel(slot, {0.4f, kPumpLabelHeight}, Color::Hex(0x8FD0D8));
        label.priceLabel = AddPriceTag(slot, kPumpTagAt, 1);
        label.progressor = node.Child(fmt::format("pump_0_level_{}", index));
        // Empty until the pump shows a fuel.
        label.progressor->SetLocalScale({kEmptyBar, 1, 1});
        // Pushed in slot order, because UpdateLabelsActive pairs label and fuel by position.
        pump.fuelTypeLabels.emplace_back(label);
    }
}

// The index forms the node names, so 1 leads to cistern_1_collider and cistern_1_in_path, and the
// caller uses the same index to pick the fuel. The collider and the display belong to the
// cistern's node, the tanker's paths to the station. The fuel is kept by address and must stay in
// the catalogue.
void BuildCistern(FuelCistern& cistern, SceneObject& station, int index, const FuelType& fuel, float capacity,
                  float fillTime) {
    SceneObject& node = cistern.Object();
    const std::string name = fmt::format("cistern_{}", index);
    node.Child(name + "_collider").SetLayer(kInteractableLayer);
    cistern.fuelType = &fuel;
    cistern.defaultAction = ActionType::OPEN_SHOP;
    cistern.capacity = capacity;
    cistern.fillDuration = fillTime;
    cistern.InTankerPath = BuildPath(station.Child(name + "_in_path"));
    cistern.OutTankerPath = BuildPath(station.Child(name + "_out_path"));
    cistern.worldCanvas = node.Child(name + "_display");
    AddWorldLabel(*cistern.worldCanvas, {1.2f, 0.22f}, Color::Hex(0x3A2A1E)).SetKey(fuel.nameLocalizedString);
    // The name display starts hidden, with its text already set for when the cistern comes into
    // use.
    cistern.worldCanvas->SetActive(false);
}

void BuildWashingStation(WashingStation& wash, SceneObject& station, const WashingData& price, float washTime) {
    SceneObject& node = wash.Object();
    BuildCarStop(wash, station, "washing_station_0");
    // Points into the catalogue, so the prices must outlive the station.
    wash.washingData = &price;
    wash.AutoWashingDuration = washTime;
    wash.NpcNeedHelpPosition = station.Child("washing_station_0_help_point");
    wash.CenterPoint = station.Child("washing_station_0_centre");
    wash.washingGun = node.Child("washing_station_0_gun");
    // The gun is what is tapped, not the whole gantry.
    wash.ToOutline = wash.washingGun;
    wash.arrow = BuildArrow(node.Child("washing_station_0_arrow"), /*sideways=*/true);
    wash.priceLabel = AddPriceTag(node.Child("washing_station_0_price"), {}, kStationTagScale);
    wash.lowSupplyInfo =
        AddRunDryWarning(node.Child("washing_station_0_low_supply"), 1.6f, "CLIENT_INFO_EMPTY_WASHING_STATION");

    // Hung on the centre point, so the foam follows that point if it is moved in the model.
    SceneObject& spray = wash.CenterPoint->AddChild("washing_particles");
    // Foam that rains from the gantry onto the car.
    auto& particles = AddParticles(spray, {.coneAngle = 180,
                                           .lifetime = 1.0f,
                                           .speed = 0.4f,
                                           .gravity = 2.5f,
                                           .startSize = 0.16f,
                                           .endSize = 0.3f,
                                           .colour = Color::Hex(0xEAF6FF)});
    particles.emitterSize = {3.6f, 0.3f, 1.8f};
    wash.WashingParticles = particles;
}

void BuildBanner(SceneObject& station, const std::vector<const FuelType*>& fuels) {
    for (std::size_t row = 0; row < fuels.size(); ++row) {
        SceneObject* name = station.FindChild(fmt::format("price_banner_name_{}", row));
        SceneObject* price = station.FindChild(fmt::format("price_banner_price_{}", row));
        // Rows fill from the top in fuel order and end at the first one that lacks a name or a
        // price node. Fuels beyond the model's rows aren't on the banner.
        if (!name || !price) break;
        auto& element = name->Add<FuelPriceBannerElement>();
        element.fuelType = fuels[row];
        element.fuelNameLabel = AddWorldLabel(*name, {1.0f, kBannerTextHeight * 0.8f}, Color::Hex(0xFFF6E5));
        element.fuelPriceLabel = AddWorldLabel(*price, {1.2f, kBannerTextHeight}, Color::Hex(0xF2B632));
    }
}

// Wheels roll as fast as their vehicle drives, and stand still until it sets off.
void AddWheelSpinners(SceneObject& model, float speed) {
    // Speed over radius is the turning rate in radians a second, which is then turned into
    // degrees. A speed of 3.7 with a radius of 0.37 is 10 radians, or about 573 degrees, a second.
    // A change of wheel size in the model needs the same change in the radius, or the wheels will
    // seem to slide.
    const float degreesPerSecond = glm::degrees(speed / kWheelRadius);
    for (const Ref<SceneObject>& wheel : NumberedChildren(model, "wheel")) {
        auto& spinner = wheel->Add<RotatingObject>();
        spinner.rotateSpeed = {degreesPerSecond, 0, 0};
        spinner.SetEnabled(false);
    }
}

// The hose from the pump to a pistol, drawn in the world even when the pistol is in the player's hand.
LineRenderer& AddHose(SceneObject& parent) {
    SceneObject& hose = parent.AddChild("hose");
    hose.SetLayer(kDefaultLayer);
    auto& line = hose.Add<LineRenderer>();
    line.width = kHoseWidth;
    line.color = kHoseColour;
    return line;
}

// A car that comes to be washed wears road dust over its paint: a dull brown cast that leaves its colour known.
std::shared_ptr<Texture> RoadDust() {
    static constexpr Rgba kDust{178, 156, 124, 255};
    // A single pixel gives the same colour wherever the body's texture coordinates fall, so the
    // dust needs no mapping of its own.
    Bitmap dust({1, 1});
    dust.At(0, 0) = kDust;
    return std::make_shared<Texture>(std::move(dust));
}

// Makes one car from the model and wires up its wheels, body, obstacle probe and fuel filler. It
// runs anew for each car, so what it is given must outlast the building of the station: the fuels
// belong to the catalogue and the dust texture is shared between cars.
ClientCar& BuildClientCar(float speed, const std::vector<const FuelType*>& fuels,
                          const std::shared_ptr<Texture>& dust) {
    SceneObject& model = Assets::Get().Instantiate("client_car");
    auto& car = model.Add<ClientCar>();
    car.moveSpeed = speed;
    AddWheelSpinners(model, speed);
    car.bodyRenderer = model.Child("body").Get<MeshRenderer>();
    car.getInOutPoint = model.Child("get_in_out_point");
    car.dirtTexture = dust;
    car.startCheckObstaclesPoint = model.Child("obstacle_probe");
    // The probe looks for scenery, the player and things that can be tapped. Something on another
    // layer, such as a hand tool, doesn't count as an obstacle.
    car.obstaclesMask = MaskOf(kDefaultLayer, kPlayerLayer, kInteractableLayer);

    SceneObject& flapCollider = model.Child("fuel_flap_collider");
    flapCollider.SetLayer(kInteractableLayer);
    // The filler sits on the collider, which is what a tap hits, while the outline goes round the
    // visible flap.
    auto& filler = flapCollider.Add<FuelFiller>();
    filler.defaultAction = ActionType::USE;
    filler.flap = model.Child("fuel_flap");
    filler.ToOutline = filler.flap;
    filler.pairs.push_back({model.Child("fuel_flap_lid").Get<MeshRenderer>(), 0});
    filler.arrow = BuildArrow(model.Child("fuel_arrow"), /*sideways=*/true);
    SceneObject& closeUp = model.Child("fuel_camera");
    auto& camera = closeUp.Add<VirtualCamera>();
    camera.priority = kFuelCameraPriority;
    camera.cuts = true;
    // Switched off until fuelling starts, so that a car merely driving in doesn't take over the
    // player's view.
    closeUp.SetActive(false);
    filler.camera = closeUp;

    LineRenderer& line = AddHose(model);
    // One pistol is registered for all the fuels, so the same model and hose serve whichever fuel
    // the driver wants.
    filler.pistols.push_back({fuels, model.Child("fuel_pistol"), model.Child("fuel_pistol_end"), line});
    car.fuelFiller = filler;
    return car;
}

// Drives by the same rules as a client car, with the same wheel radius and obstacle layers, but
// takes its own speed.
Tanker& BuildTanker(float speed) {
    SceneObject& model = Assets::Get().Instantiate("tanker");
    auto& tanker = model.Add<Tanker>();
    tanker.moveSpeed = speed;
    AddWheelSpinners(model, speed);
    tanker.startCheckObstaclesPoint = model.Child("obstacle_probe");
    tanker.obstaclesMask = MaskOf(kDefaultLayer, kPlayerLayer, kInteractableLayer);
    return tanker;
}

// A tool in the player's right hand, put away until it is taken. Returns its model.
template <class Tool>
SceneObject& AddHandTool(PlayerObject& player, Tool& tool, const std::string& id) {
    // The id is also the name of the asset, so the two must stay equal.
    tool.Id = id;
    SceneObject& model = Assets::Get().Instantiate(id, &tool.Object());
    // Reaches only the children the model has now. Parts added to it later keep their own layer.
    model.SetLayerWithChildren(kToolLayer);
    model.SetLocalPosition(kToolInHand);
    tool.SetActive(false);
    player.tools.emplace_back(tool);
    // The model is returned so that the caller can find points on it, such as the end of the hose
    // or the nozzle.
    return model;
}

void BuildTools(PlayerObject& player, const std::vector<const FuelType*>& fuels) {
    auto& pistol = player.Camera->AddChild("fuel_pistol_in_hand").Add<FuelingPistolTool>();
    pistol.acceptableFuelTypes = fuels;
    pistol.pistolEnd = AddHandTool(player, pistol, "fuel_pistol").Child("hose_end");
    // The hose hangs on the tool's object and not on the model, and keeps the default layer that
    // AddHose gives it.
    pistol.lineRenderer = AddHose(pistol.Object());

    auto& gun = player.Camera->AddChild("washing_gun_in_hand").Add<WashingGunTool>();
    auto& spray =
        AddParticles(AddHandTool(player, gun, "washing_gun").Child("nozzle"), {.coneAngle = 10,
                                                                               .rate = 160,
                                                                               .lifetime = 0.35f,
                                                                               .speed = 4,
                                                                               .startSize = 0.04f,
                                                                               .endSize = 0.22f,
                                                                               .colour = Color::Hex(0xDDF1FF)});
    // No water until the gun is used, though the emitter is ready from the start.
    spray.emissionEnabled = false;
    // Has to come after AddHandTool, which puts the whole model on the tool layer. This takes the
    // water back to the default layer, so that it is drawn in the world as the hose is.
    spray.Object().SetLayer(kDefaultLayer);
    gun.particles = spray;
}

}  // namespace

void BuildGasStation(SceneObject& managers, MainUIManager& screens, PlayerObject& player) {
    const DataNode data = Assets::Get().Data("gas_station");
    SceneObject& root = managers.AddChild("gas_station");
    auto& catalogue = root.Add<GasStationCatalogue>();
    // Must come before everything below: the pointers gathered next lead into this catalogue, and
    // nothing may replace its data while the station stands.
    catalogue.data = ReadData(data);
    std::vector<const FuelType*> fuels;
    for (const auto& fuel : catalogue.data.fuels) fuels.push_back(fuel.get());

    SceneObject& station = Assets::Get().Instantiate("gas_station");
    // Done before arrows, price tags and cars are made, so those moving parts aren't marked as
    // static.
    for (MeshRenderer* renderer : station.FindAllInChildren<MeshRenderer>()) renderer->isStatic = true;

    SceneObject& pumpNode = station.Child("pump_0");
    BuildPump(pumpNode.Add<GasPump>(), station, fuels);
    auto& pumps = root.AddChild("gas_pumps").Add<GasPumpsManager>();
    pumps.gasPumpsContainer = station;

    const auto cisternNodes = NumberedChildren(station, "cistern");
    // Pairs cisterns and fuels by number and ends with the shorter list: three cistern nodes and
    // two fuels give two working cisterns, and the third node stays plain scenery.
    for (std::size_t index = 0; index < cisternNodes.size() && index < fuels.size(); ++index) {
        BuildCistern(cisternNodes[index]->Add<FuelCistern>(), station, static_cast<int>(index), *fuels[index],
                     data["cistern_capacity"].Positive(), data["cistern_fill_time"].Positive());
    }
    root.AddChild("cisterns").Add<CisternsManager>().cisternsContainer = station;
    root.AddChild("fuel_orders").Add<FuelOrdersManager>();
    root.AddChild("cleaning_fluid_orders").Add<CleaningFluidOrdersManager>();

    BuildWashingStation(station.Child("washing_station_0").Add<WashingStation>(), station, *catalogue.data.washing,
                        data["washing_time"].Positive());
    auto& washing = root.AddChild("washing_stations").Add<WashingStationsManager>();
    washing.washingStationsContainer = station;
    // A plain pointer to the fluid the catalogue owns. It is set before the supplies tab below
    // reads this list.
    washing.cleaningFluidTypes = {catalogue.data.fluid.get()};
    root.AddChild("washing_minigame").Add<WashingMinigameManager>().progressSpeed = data["washing_speed"].Positive();
    root.AddChild("fueling_minigame").Add<FuelingMinigameManager>().fuelingSpeed = data["fueling_speed"].Positive();
    BuildBanner(station, fuels);

    // Both models are only instantiated later, when a vehicle is built, so they are loaded now to
    // spare that moment the wait.
    Assets::Get().Preload("client_car");
    Assets::Get().Preload("tanker");
    auto& tankers = root.AddChild("tankers").Add<TankersManager>();
    const float tankerSpeed = data["tanker_speed"].Positive();
    // Captures the speed by value, since the function is called long after this one has returned
    // and its local variables are gone.
    tankers.tankerPrefab = [tankerSpeed]() -> Tanker& { return BuildTanker(tankerSpeed); };
    // Deliveries to cisterns and to washing stations use the same vehicle.
    tankers.washingStationFillerPrefab = tankers.tankerPrefab;

    auto& spawner = root.AddChild("client_cars").Add<ClientCarSpawner>();
    spawner.SpawnParent = spawner.Object();
    spawner.SpawnPoint = station.Child("client_car_spawn");
    for (const DataNode& colour : data["colours"].Items()) spawner.Colors.push_back(colour.Colour());
    const float carSpeed = data["car_speed"].Positive();
    spawner.carsPrefabs.emplace_back(
        [carSpeed, fuels, dust = RoadDust()]() -> ClientCar& { return BuildClientCar(carSpeed, fuels, dust); });
    auto& cars = root.AddChild("client_car_manager").Add<ClientCarManager>();
    cars.ClientCarSpawner = spawner;

    auto& supply = root.AddChild("fuel_supply").Add<FuelSupplyManager>();
    // Needs the supply manager just created for the licensed fuels, and the washing manager's
    // fluid list filled above; moved up, it would have nothing to read.
    BuildSuppliesTab(*screens.ShopScreen, FuelTypesOf(supply.LicensedFuelSupplies), washing.cleaningFluidTypes);
    BuildFuelingScreen(*screens.layers.baseScreens);
    BuildWashingProgressUI(*screens.layers.hud);
    // The tools hang on the player's camera, so the player must be built, camera included, before
    // this function is called.
    BuildTools(player, fuels);
}

}  // namespace tallowin
