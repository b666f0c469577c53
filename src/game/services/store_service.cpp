/*
 * Tests whether the player can pay for a service and has the level for it, and takes the payment.
 * Testing and paying branch on the price type alike, so the currency tested is the one charged.
 * Paying tests nothing itself, so ask CanAfford first.
 */
#include "game/services/store_service.h"

#include "game/core/game_manager.h"
#include "game/save/data_saver.h"

namespace tallowin {

bool StoreService::CanAfford() const {
    const DataSaver& saver = DataSaver::Instance();
    if (PriceType == tallowin::PriceType::Premium) return saver.GetPremium() >= Price;
    return saver.HasEnoughMoney(static_cast<float>(Price));
}

void StoreService::ConsumePriceCurrency() const {
    if (PriceType == tallowin::PriceType::Premium) {
        GameManager::Instance().DecreasePremium(Price);
    } else {
        GameManager::Instance().DecreaseDollars(static_cast<float>(Price));
    }
}

bool StoreService::HasRequiredStoreLevel() const {
    return DataSaver::Instance().GetStoreLevel() >= RequiredStoreLevel;
}

}  // namespace tallowin
