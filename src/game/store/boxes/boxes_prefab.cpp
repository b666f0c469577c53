#include "game/store/boxes/boxes_prefab.h"

#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/catalogue/box_template.h"
#include "game/core/layers.h"
#include "game/store/boxes/box_flaps.h"
#include "game/store/boxes/box_labels.h"
#include "game/store/boxes/cardbox_furniture.h"
#include "game/store/boxes/cardbox_prohibit_trigger.h"
#include "game/store/boxes/vehicle_cardbox.h"

namespace tallowin {
namespace {

// No zone sends a furniture box back, so it is too heavy to be thrown up onto anything.
constexpr float kFurnitureBoxMass = 1.8f;
// A level throw carries it about three metres.
constexpr float kGoodsBoxMass = 1.45f;

CardboxGeneral& AddCardbox(SceneObject& object, BoxKind kind) {
    if (kind == BoxKind::Furniture) return object.Add<CardboxFurniture>();
    if (kind == BoxKind::Vehicle) return object.Add<VehicleCardbox>();
    return object.Add<Cardbox>();
}

// The cardboard goes under one object, so that the outline leaves the goods out.
BoxFlaps& BuildFlaps(SceneObject& box) {
    SceneObject& cardboard = box.AddChild("cardboard");
    auto& flaps = cardboard.Add<BoxFlaps>();
    flaps.closedModel = box.Child("closed");
    flaps.openModel = box.Child("open");
    flaps.contents = box.Child("contents");
    flaps.outerFlaps = {box.Child("flap_0"), box.Child("flap_1")};
    flaps.innerFlaps = {box.Child("flap_2"), box.Child("flap_3")};

    flaps.closedModel->SetParent(cardboard);
    flaps.openModel->SetParent(cardboard);
    flaps.openModel->SetActive(false);
    flaps.contents->SetActive(false);
    return flaps;
}

SceneObject& AddPointUnder(SceneObject& parent, std::string name, Vec3 position) {
    SceneObject& point = parent.AddChild(std::move(name));
    point.SetLocalPosition(position);
    return point;
}

void BuildProhibitZone(SceneObject& parent, const DataNode& data) {
    const Vec3 min = data["min"].Vector();
    const Vec3 max = data["max"].Vector();
    if (!glm::all(glm::lessThan(min, max))) data["max"].Refuse("must be above min on every axis");

    SceneObject& zone = AddPointUnder(parent, data["name"].String(), (min + max) / 2.0f);
    zone.SetLayer(kBoundaryLayer);
    auto& volume = zone.Add<BoxCollider>();
    volume.size = max - min;
    volume.isTrigger = true;
    zone.Add<CardboxProhibitTrigger>();
}

}  // namespace

CardboxGeneral& BuildCardbox(const BoxTemplate& boxTemplate) {
    SceneObject& object = Assets::Get().Instantiate("boxes/" + boxTemplate.name);
    object.name = boxTemplate.name;
    object.SetLayerWithChildren(kInteractableLayer);
    auto& body = object.Add<RigidBody>();
    body.mass = boxTemplate.kind == BoxKind::Furniture ? kFurnitureBoxMass : kGoodsBoxMass;

    CardboxGeneral& box = AddCardbox(object, boxTemplate.kind);
    box.boxTemplate = &boxTemplate;
    auto& collider = object.Child("collider").Get<BoxCollider>();
    // Its goods have colliders too, and come first among its children.
    box._objectCollider = collider;
    box.size = collider.size;
    box.Animation = BuildFlaps(object);
    box.ToOutline = box.Animation->Object();
    box.label = object.AddChild("picture");
    box.ticksOnlyWhilePressed = true;
    // Held by its near rim, a box of any size shows its label and what is inside.
    box.GrabedPosition = AddPointUnder(object, "grab_point", {0, box.size.y / 2, -box.size.z / 2});
    return box;
}

void BuildBoxKeeping(SceneObject& managers, SceneObject& backWall) {
    managers.AddChild("box_labels").Add<BoxLabels>();

    const DataNode data = Assets::Get().Data("deliveries");
    SceneObject& zones = Scene::Get().Add("prohibit_zones");
    for (const DataNode& zone : data["prohibit_zones"].Items()) BuildProhibitZone(zones, zone);
    BuildProhibitZone(backWall, data["zone_behind_back_wall"]);
}

}  // namespace tallowin
