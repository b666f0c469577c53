/*
 * Formats the service's name and both flags into one line for the manager's log, with TruthText
 * wording the flags.
 */
#include "consent/consent_log.h"

#include <fmt/format.h>

#include "consent/kav_usercentrics_manager.h"

namespace tallowin {

void LogSetConsent(std::string_view service, bool value, bool isAdultUser) {
    KAV_Usercentrics_Manager::Log(
        fmt::format("{} SetConsent value: {}, isAdultUser: {}", service, TruthText(value), TruthText(isAdultUser)));
}

}  // namespace tallowin
