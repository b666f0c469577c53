/*
 * Opens the warehouse screen on interaction, and turns boxes that enter the hatch into saved
 * product counts.
 */
#include "game/store/warehouse.h"

#include "engine/physics/collider.h"
#include "game/catalogue/general_product.h"
#include "game/core/game_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/main_ui_manager.h"
#include "game/save/data_saver.h"
#include "game/store/boxes/cardbox.h"

namespace tallowin {
namespace {

constexpr float kStoredBoxShrinkTime = 0.15f;

}  // namespace

void Warehouse::OnInteractionAction(InteractionSystem& /*system*/) {
    GameManager::Instance().mainUIManager->ShowWarehouse();
}

void Warehouse::OnTriggerEnter(Collider& other) {
    auto* box = other.Object().FindInParents<Cardbox>();
    // LeaveWorld comes last because it acts as well as answers: a held box must not be taken, and
    // one that refuses to leave is not counted.
    if (!box || box->grabbed || !box->LeaveWorld(kStoredBoxShrinkTime)) return;

    SoundEngine::Instance().PlayPlayerEffect(PlayerEffect::DROP);
    // An empty box is still swallowed, with its sound, but adds no count.
    if (!box->HasProducts()) return;
    DataSaver::Instance().AddWarehouseProduct(box->GetProductData()->productId, box->GetProductsNumber());
}

}  // namespace tallowin
