// What the consent module's log lines have in common.
#pragma once

#include <string_view>

#include "platform/truth_text.h"

namespace tallowin {

// The line with which every applier begins.
void LogSetConsent(std::string_view service, bool value, bool isAdultUser);

}  // namespace tallowin
