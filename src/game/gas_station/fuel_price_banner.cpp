/*
 * Keeps one fuel's name and price on the banner in step with its cistern, its market price and the
 * language. Drawing starts only after the game's PostInitialized event, and from then on events
 * trigger each redraw; nothing is polled.
 */
#include "game/gas_station/fuel_price_banner.h"

#include "engine/text/localization.h"
#include "engine/text/text_label.h"
#include "game/core/game_manager.h"
#include "game/gas_station/fuel_cistern.h"
#include "game/gas_station/fuel_supply.h"
#include "game/gas_station/fuel_type.h"
#include "game/gas_station/gas_pump.h"

namespace tallowin {

void FuelPriceBannerElement::OnCreated() {
    GameManager::PostInitialized.Subscribe(*this, &FuelPriceBannerElement::Start);
}

void FuelPriceBannerElement::Start() {
    Render();
    // These events are shared by all fuels, so each element compares addresses and redraws for its
    // own fuel alone.
    const auto mine = [this](const FuelType& type) {
        if (&type == fuelType) Render();
    };
    FuelType::MarketPriceChanged.Subscribe(*this, mine);
    FuelSupplyManager::NewCisternUnlocked.Subscribe(*this, mine);
    Localization::Get().LocaleChanged.Subscribe(*this, [this] {
        if (fuelType && fuelNameLabel) fuelNameLabel->SetText(fuelType->LocalizedName());
    });
}

// The static events outlive this element and would otherwise keep a handler that points to it.
void FuelPriceBannerElement::OnDestroyed() {
    GameManager::PostInitialized.Unsubscribe(*this);
    FuelType::MarketPriceChanged.Unsubscribe(*this);
    FuelSupplyManager::NewCisternUnlocked.Unsubscribe(*this);
    Localization::Get().LocaleChanged.Unsubscribe(*this);
}

// With no fuel, no manager or an inactive cistern the name is hidden, but the price label stays
// and shows the placeholder.
void FuelPriceBannerElement::Render() {
    const auto* cisterns = CisternsManager::TryInstance();
    const bool active = fuelType && cisterns && cisterns->IsCisternActive(fuelType);
    if (fuelNameLabel) {
        fuelNameLabel->Object().SetActive(active);
        if (active) fuelNameLabel->SetText(fuelType->LocalizedName());
    }
    if (fuelPriceLabel) {
        fuelPriceLabel->SetText(active ? FuelBannerPriceText(fuelType->MyStorePrice())
                                       : std::string(kFuelBannerPlaceholder));
    }
}

}  // namespace tallowin
