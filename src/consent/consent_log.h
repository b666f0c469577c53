// What the consent module's log lines have in common.
#pragma once

#include <string_view>

namespace tallowin {

inline std::string_view TruthText(bool value) {
    return value ? "True" : "False";
}

// The line with which every applier begins.
void LogSetConsent(std::string_view service, bool value, bool isAdultUser);

}  // namespace tallowin
