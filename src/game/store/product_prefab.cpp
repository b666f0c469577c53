#include "game/store/product_prefab.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/world_label.h"
#include "game/catalogue/furniture_data.h"
#include "game/catalogue/product_manager.h"
#include "game/core/layers.h"
#include "game/core/material_saver.h"
#include "game/store/furniture_manager.h"
#include "game/store/vehicle.h"

namespace tallowin {
namespace {

constexpr float kPlainBoxDistance = 5;
// So that a finger finds even the flattest packet.
constexpr float kThinnestTarget = 0.05f;

constexpr float kTagScale = 1.25f;
// Where a tag is three pixels high, and its gold rim and cream face have blurred into one colour.
constexpr float kTagPlainBoxDistance = 10;
// Far larger than the tag, and reaching out past the cupboard's front.
const Vec3 kTagTargetSize{0.3f, 0.11f, 0.06f};
const Vec3 kTagTargetCentre{0, -0.01f, 0.025f};

void CopyPoint(SceneObject& point, const Model& model, std::string_view name) {
    const auto node = std::ranges::find(model.nodes, name, &ModelNode::name);
    if (node == model.nodes.end()) return;
    point.SetLocalPosition(node->pose.position);
    point.SetLocalRotation(node->pose.rotation);
}

void MakeVehicle(SceneObject& object, MeshRenderer& renderer, BoxCollider& collider) {
    renderer.castsShadow = true;
    renderer.simplifyDistance = 0;
    collider.isTrigger = false;

    auto& obstacle = object.Add<NavMeshObstacle>();
    obstacle.centre = collider.centre;
    obstacle.size = collider.size;
    obstacle.SetEnabled(false);

    auto& saver = object.Add<MaterialSaver>();
    saver.Init(renderer);

    auto& vehicle = object.Add<Vehicle>();
    vehicle.collider = collider;
    vehicle.navMeshObstacle = obstacle;
    vehicle.rends = {saver};
    vehicle.PriceLabelPivot = object.AddChild("price_pivot");
    vehicle.ClientPosition = object.AddChild("buyer_position");

    // Once it is parked, its price hangs on the spot's post and its buyer stands at the spot's front.
    const FurnitureData* spot = FurnitureManager::Instance().GetFurnitureByType(StorageType::Vehicles);
    if (!spot) return;
    const Model& spotModel = Assets::Get().GetModel(spot->ModelName());
    CopyPoint(*vehicle.PriceLabelPivot, spotModel, "price_0");
    CopyPoint(*vehicle.ClientPosition, spotModel, "client_position");
}

}  // namespace

ShopProduct& BuildProduct(const ProductData& data) {
    // There are thousands, so each is one object, without the model's tree.
    const ModelNode& node = Assets::Get().GetModel(data.ModelName()).nodes.at(0);
    SceneObject& object = Scene::Get().Add(data.productPrefabName);
    object.SetLayer(kInteractableLayer);

    auto& renderer = object.Add<MeshRenderer>(node.mesh, node.materials);
    renderer.castsShadow = false;
    renderer.simplifyDistance = kPlainBoxDistance;

    auto& collider = object.Add<BoxCollider>();
    collider.centre = node.mesh->bounds.Centre();
    collider.size = glm::max(node.mesh->bounds.Size(), Vec3{kThinnestTarget});
    // Or one that hops out of a box would shove the player.
    collider.isTrigger = true;
    collider.SetEnabled(false);

    auto& product = object.Add<ShopProduct>();
    product.productData = &data;
    product.ticksOnlyWhilePressed = true;
    if (data.storageType == StorageType::Vehicles) MakeVehicle(object, renderer, collider);
    return product;
}

ShopProduct& ProductManager::SpawnProduct(const ProductData& product) {
    return Scene::Spawn([&product]() -> ShopProduct& { return BuildProduct(product); });
}

PriceLabel& BuildPriceTag() {
    SceneObject& tag = Assets::Get().Instantiate("price_tag");
    tag.SetLayer(kInteractableLayer);
    tag.SetLocalScale(Vec3{kTagScale});
    tag.Child("tag").Get<MeshRenderer>().simplifyDistance = kTagPlainBoxDistance;

    auto& target = tag.Add<BoxCollider>();
    target.centre = kTagTargetCentre;
    target.size = kTagTargetSize;
    target.isTrigger = true;

    auto& label = tag.Add<PriceLabel>();
    label.Price = tag.Child("price").Get<WorldLabel>();
    label.collid = target;
    label.defaultAction = ActionType::SET_PRICE;
    label.ticksOnlyWhilePressed = true;
    // A finger is surer than the aim on so small a thing; acting on release lets a look start on it all the same.
    label.canInteractWithoutAim = true;
    label.interactionOnMouseUp = true;
    return label;
}

}  // namespace tallowin
