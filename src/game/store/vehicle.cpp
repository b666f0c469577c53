/*
 * Switches a sale vehicle's physical presence and its look while it is being placed.
 */
#include "game/store/vehicle.h"

#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "game/core/environment.h"
#include "game/core/material_saver.h"
#include "game/store/shop_product.h"

namespace tallowin {

// The return type is spelt with its namespace because inside the class the plain name means this
// method.
ShopProduct& Vehicle::ShopProduct() const {
    return Object().Get<tallowin::ShopProduct>();
}

void Vehicle::SetEnabledColliderAndNavmeshObstacle(bool flag) {
    collider->SetEnabled(flag);
    navMeshObstacle->SetEnabled(flag);
}

void Vehicle::ChangeMaterial(const MaterialPtr& material) {
    for (const Ref<MaterialSaver>& saver : rends) saver->SetNewMaterial(material);
}

// Shows canPlace as it stands; the caller must update it first.
void Vehicle::ShowCanPlace() {
    ChangeMaterial(Environment::Instance().PlacingMaterial(canPlace));
}

}  // namespace tallowin
