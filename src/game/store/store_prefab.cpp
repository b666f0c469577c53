/*
 * Assembles the shop from points the building model already has and from volumes read out of the
 * "store" data. BuildStore adds the Store component, fills its references and lists, then lets one
 * helper after another make the walls, the open sign, the warehouse hatch and the furniture
 * manager. The section list has to be filled before the walls are built, because the place of the
 * back wall is worked out from its length. Zones, intake and tap faces share one kind of trigger
 * box, told apart by layer.
 */
#include "game/store/store_prefab.h"

#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/core/layers.h"
#include "game/store/furniture_manager.h"
#include "game/store/keep_clear_zone.h"
#include "game/store/marking.h"
#include "game/store/open_shop.h"
#include "game/store/warehouse.h"

namespace tallowin {
namespace {

constexpr Color kKeepClearColour = Color::Hex(0xB0201A, 0.5f);
constexpr float kKeepClearMarkHeight = 0.02f;

// The comparison is strict, so a flat volume is refused as well as an inverted one: from (0, 0, 0)
// to (2, 0, 3) fails on y.
Bounds ReadVolume(const DataNode& node) {
    const Bounds volume{node["from"].Vector(), node["to"].Vector()};
    if (glm::any(glm::lessThanEqual(volume.max, volume.min))) node["to"].Refuse("must lie beyond from on every axis");
    return volume;
}

// The layer belongs to the whole object and not to the collider, so volumes on different layers
// need objects of their own. As a trigger the box reports overlaps without blocking anything.
BoxCollider& AddVolume(SceneObject& object, const Bounds& volume, Layer layer) {
    object.SetLayer(layer);
    auto& collider = object.Add<BoxCollider>();
    collider.centre = volume.Centre();
    collider.size = volume.Size();
    collider.isTrigger = true;
    return collider;
}

void BuildKeepClearZone(SceneObject& parent, std::string name, const Bounds& volume) {
    SceneObject& zone = parent.AddChild(std::move(name));
    AddVolume(zone, volume, kZoneLayer);
    zone.Add<KeepClearZone>();
}

// Each is marked on the floor, so that the player sees why a piece is refused there.
SceneObject& BuildKeepClearZones(SceneObject& building, const DataNode& list) {
    SceneObject& zones = building.AddChild("keep_clear");
    // The zones start switched off. Their floor marks are added to the same object, so one switch
    // serves both.
    zones.SetActive(false);
    // The faces are gathered first so that one mesh and one material draw the marks of the whole
    // list.
    std::vector<MarkingFace> marks;
    for (const DataNode& entry : list.Items()) {
        const Bounds volume = ReadVolume(entry);
        BuildKeepClearZone(zones, entry["name"].String(), volume);
        marks.push_back(LevelFace(volume, kKeepClearMarkHeight));
    }
    AddMarking(zones, MarkingMesh(marks), MarkingMaterial(kKeepClearColour));
    return zones;
}

void BuildFurnitureManager(SceneObject& building, SceneObject& lot, Catalogue& catalogue, const DataNode& data) {
    auto& manager = Scene::Get().Add("furniture_manager").Add<FurnitureManager>();
    manager.catalogue = catalogue;
    manager.AllFurnitureData = PointersTo(catalogue.Furniture());
    // This field and the next hold masks, not layer numbers, hence MaskOf.
    manager.WallLayer = MaskOf(kWallLayer);
    manager.StickToGroundLayerMask = MaskOf(kFloorLayer);
    manager.initialVehicleSpotPoint = lot.Child("parking_area");
    manager.keepClearZones = BuildKeepClearZones(building, data["keep_clear"]);
}

PlateModel& BuildPlate(SceneObject& object) {
    auto& plate = object.Add<PlateModel>();
    plate.toOutline = object;
    return plate;
}

void BuildOpenSign(SceneObject& point, const Catalogue& catalogue) {
    SceneObject& sign = Assets::Get().Instantiate("open_sign", point);
    auto& openShop = sign.Add<OpenShop>();
    openShop.Id = "store";
    openShop.innerModelOpened = BuildPlate(sign.Child("plate_open"));
    openShop.innerModelClosed = BuildPlate(sign.Child("plate_closed"));
    openShop.defaultAction = ActionType::OPEN_SHOP;
    openShop.closeAction = catalogue.CloseShopAction();
    openShop.ticksOnlyWhilePressed = true;
    // The outline goes from plate to plate.
    openShop.DestroyOutlineEachTime = true;
    // The sign starts on the closed plate, as a new Store starts with opened false. BuildPlate has
    // to have set toOutline by now.
    openShop.ToOutline = openShop.innerModelClosed->toOutline;
    // Up used as a scale is (0, 1, 0): the open plate has no width or depth at first, so it does
    // not show beside the closed one.
    openShop.innerModelOpened->Object().SetLocalScale(kUp);
}

void BuildWarehouse(SceneObject& mouth, const DataNode& data) {
    SceneObject& hatch = mouth.AddChild("warehouse");
    auto& warehouse = hatch.Add<Warehouse>();
    warehouse.trigger = AddVolume(hatch, ReadVolume(data["intake"]), kZoneLayer);
    warehouse.defaultAction = ActionType::OPEN_STORAGE;
    warehouse.interactionOnMouseUp = true;
    warehouse.needOutline = false;
    warehouse.ticksOnlyWhilePressed = true;
    // The hatch's inner faces, so that a box which it does not take can still be picked out of it.
    for (const DataNode& face : data["tap_faces"].Items()) {
        // Every face gets a child of its own, since putting it on the hatch would move the intake
        // off the zone layer.
        AddVolume(hatch.AddChild("warehouse_face"), ReadVolume(face), kInteractableLayer);
    }
}

void BuildWalls(Store& store, SceneObject& building, const DataNode& data) {
    store.MovableWall = building.Child("movable_wall");
    store.BaseWallPos = building.Child("wall_base");
    store.NextMovePos = building.Child("wall_next");

    // The building's own back wall, at the last stop, where the moving one is hidden.
    const Vec3 step = store.NextMovePos->Position() - store.BaseWallPos->Position();
    SceneObject& backWall = BuildWallCopy(*store.MovableWall);
    backWall.name = "back_wall";
    // One step for each section on sale. With the base at z = 0, the next stop at z = 4 and three
    // sections, the wall stands at z = 12; an empty section list would leave it at the base.
    backWall.SetPosition(store.BaseWallPos->Position() + step * static_cast<float>(store.AllSections.size()));

    // The floor that is not bought yet has walls all round too, and a carried piece reaches through to it.
    BuildKeepClearZone(*store.MovableWall, "unbought_floor", ReadVolume(data["behind_wall"]));
}

}  // namespace

// The copy is a separate object in the scene, not a child of the wall, so it stays where it is
// when the wall moves on. Mesh and materials are taken from the wall's renderer.
SceneObject& BuildWallCopy(const SceneObject& wall) {
    SceneObject& copy = Scene::Get().Add("old_wall");
    copy.SetLayer(kWallLayer);
    copy.SetPose(wall);
    copy.SetLocalScale(wall.Scale());

    const auto& look = wall.Get<MeshRenderer>();
    copy.Add<MeshRenderer>(look.GetMesh(), look.Materials()).castsShadow = false;

    const SceneObject& solid = wall.Child("movable_wall_collider");
    auto& collider = copy.Add<BoxCollider>();
    // The wall keeps its collider on a child, while the copy carries it itself, so the child's
    // offset becomes the box's centre. This fits as long as that child is neither turned nor
    // scaled and its own box is centred on it.
    collider.centre = solid.LocalPosition();
    collider.size = solid.Get<BoxCollider>().size;
    return copy;
}

Store& BuildStore(SceneObject& building, SceneObject& lot, NavMeshSurface& surface, Catalogue& catalogue) {
    const DataNode data = Assets::Get().Data("store");
    auto& store = building.Add<Store>();
    store.CupboardsParent = building.AddChild("cupboards");
    store.CheckoutsParent = building.Child("checkout_spot");
    store.navMeshSurface = surface;
    store.DoorPoint = building.Child("door");
    // These are pointers to the catalogue's entries, so the catalogue must outlive the store.
    store.AllSections = PointersTo(catalogue.Sections());
    store.AllStableUpgrades = PointersTo(catalogue.StableUpgrades());

    BuildWalls(store, building, data);
    BuildOpenSign(building.Child("open_sign_spot"), catalogue);
    BuildWarehouse(building.Child("warehouse_hatch_mouth"), data["warehouse"]);
    BuildFurnitureManager(building, lot, catalogue, data);
    return store;
}

}  // namespace tallowin
