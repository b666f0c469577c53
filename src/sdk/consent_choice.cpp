/*
 * Converts the player's answers between a list in the order of kConsentPurposes and a JSON object
 * keyed by template id, kept in the preferences.
 */
#include "sdk/consent_choice.h"

#include <nlohmann/json.hpp>

#include "platform/json.h"
#include "platform/preferences.h"

namespace tallowin {

ConsentChoice SameForEveryPurpose(bool status) {
    ConsentChoice choice;
    for (const ConsentPurpose& purpose : kConsentPurposes) choice.push_back({purpose.templateId, status});
    return choice;
}

std::optional<ConsentChoice> LoadConsentChoice() {
    const std::optional<Json> stored = ParseJson(Preferences::Get().GetString(kConsentChoiceKey));
    if (!stored) return std::nullopt;

    ConsentChoice choice;
    for (const ConsentPurpose& purpose : kConsentPurposes) {
        const auto answer = stored->find(purpose.templateId);
        // One missing or non-boolean answer discards the whole choice: with four of five purposes
        // answered, the result is none, not a partial list.
        if (answer == stored->end() || !answer->is_boolean()) return std::nullopt;
        choice.push_back({purpose.templateId, answer->get<bool>()});
    }
    return choice;
}

void StoreConsentChoice(const ConsentChoice& choice) {
    Json stored = Json::object();
    // Keyed by id, so the list's order is not relied on; loading restores it from
    // kConsentPurposes. Of two entries with one id, the last wins.
    for (const ServiceConsent& consent : choice) stored[consent.templateId] = consent.status;
    Preferences::Get().SetString(kConsentChoiceKey, DumpJson(stored));
}

}  // namespace tallowin
