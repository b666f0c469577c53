/*
 * Carries out the two services that take boxes off the floor. Each can run when at least one box
 * qualifies, and starting it tests every box again by the same rule, so the others stay.
 */
#include "game/services/box_services.h"

#include <algorithm>

#include "game/catalogue/general_product.h"
#include "game/core/environment.h"
#include "game/save/data_saver.h"
#include "game/store/boxes/cardbox.h"

namespace tallowin {
namespace {

constexpr float kClearedBoxShrinkTime = 0.2f;

// A box that is not a Cardbox casts to null and does not qualify.
bool CanGoToWarehouse(const CardboxGeneral* box) {
    const auto* productBox = dynamic_cast<const Cardbox*>(box);
    return productBox && productBox->CanMoveToWarehouse();
}

}  // namespace

bool MoveCardboxesToWarehouse::CanRun() const {
    return std::ranges::any_of(Environment::Instance().GetAllCardboxes(), CanGoToWarehouse);
}

void MoveCardboxesToWarehouse::StartService() {
    for (CardboxGeneral* box : Environment::Instance().GetAllCardboxes()) {
        // The units are credited only if the box agrees to leave; otherwise they would be both in
        // the box and in the warehouse.
        if (!CanGoToWarehouse(box) || !box->LeaveWorld(kClearedBoxShrinkTime)) continue;
        DataSaver::Instance().AddWarehouseProduct(box->GetProductData()->productId, box->GetProductsNumber());
    }
}

bool RemoveEmptyCardboxesService::CanRun() const {
    return std::ranges::any_of(Environment::Instance().GetAllCardboxes(), &CardboxGeneral::CanBeTrashed);
}

void RemoveEmptyCardboxesService::StartService() {
    for (CardboxGeneral* box : Environment::Instance().GetAllCardboxes()) {
        if (box->CanBeTrashed()) box->LeaveWorld(kClearedBoxShrinkTime);
    }
}

}  // namespace tallowin
