/*
 * Writes a cash payment's figures to two decimals. SetReceivedAndChange stores the change owed
 * before calling UpdateGiving, which picks the colour by comparing against it.
 */
#include "game/checkout/change_labels.h"

#include <fmt/format.h>

#include "game/checkout/payment_rules.h"

namespace tallowin {

void ChangeLabels::SetReceivedAndChange(float received, float change) {
    Received->SetText(fmt::format("{:.2f}", received));
    Change->SetText(fmt::format("{:.2f}", change));
    requiredChange = change;
    UpdateGiving(0);
}

void ChangeLabels::UpdateGiving(float value) {
    Giving->SetText(fmt::format("{:.2f}", value));
    Giving->SetColor(IsSameAmount(value, requiredChange) ? okColor : wrongColor);
}

}  // namespace tallowin
