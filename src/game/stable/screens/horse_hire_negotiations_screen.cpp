/*
 * Fills the price negotiation with the terms of a horse hire. SetContext must come first: it finds
 * the horse the client wants and sets the price limits for that horse and hire time. The render
 * methods then draw from the context and the horse it has kept.
 */
#include "game/stable/screens/horse_hire_negotiations_screen.h"

#include "game/core/utils.h"
#include "game/stable/horse_entity.h"
#include "game/stable/horse_hire_offering_client.h"
#include "game/stable/horses_manager.h"

namespace tallowin {

void HorseHireNegotiationsScreen::SetContext(Context value) {
    context = std::move(value);
    const HorsesManager& roster = HorsesManager::Instance();
    // The client must have chosen a stall by now, and its horse must still be on the roster.
    horseEntity = roster.FindHorse(*context.HorseHireOfferingClient->WantedHorseStallId);

    const HorsePreset& preset = *horseEntity->HorsePreset;
    const int time = context.HorseHireOfferingClient->WantedHireTime;
    SetPrices(static_cast<float>(roster.GetMinHireHorseValue(preset, time)),
              static_cast<float>(roster.GetThresholdHireHorseValue(preset, time)),
              static_cast<float>(roster.GetMaxHireHorseValue(preset, time)));
}

void HorseHireNegotiationsScreen::RenderDescription() {
    descriptionText->SetKey("UI_RENT_HORES_OFFER_DESC");
}

void HorseHireNegotiationsScreen::RenderProduct() {
    productImage->SetSprite(horseEntity->HorsePreset->GetSprite());
    productNameText->SetText(horseEntity->HorsePreset->Name);
    const auto time = static_cast<float>(context.HorseHireOfferingClient->WantedHireTime);
    hireTimeText->SetKey("UI_RENT_DURATION", Utils::FormatTime(time));
}

}  // namespace tallowin
