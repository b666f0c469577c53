// What a product has besides when it is a vehicle for sale: bulk, a place for its price, and a buyer.
#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace tallowin {

class Collider;
class MaterialSaver;
class NavMeshObstacle;
class ShopProduct;
class StoreClient;

class Vehicle : public Component {
public:
    Ref<SceneObject> PriceLabelPivot;
    // Where a buyer stands.
    Ref<SceneObject> ClientPosition;
    Ref<Collider> collider;
    Ref<NavMeshObstacle> navMeshObstacle;
    std::vector<Ref<MaterialSaver>> rends;
    bool canPlace = false;

    tallowin::ShopProduct& ShopProduct() const;
    bool HaveBuyer() const { return static_cast<bool>(buyer); }
    void SetBuyer(Ref<StoreClient> client) { buyer = client; }

    void SetEnabledColliderAndNavmeshObstacle(bool flag);
    void ChangeMaterial(const MaterialPtr& material);
    void ShowCanPlace();

private:
    Ref<StoreClient> buyer;
};

}  // namespace tallowin
