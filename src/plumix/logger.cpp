/*
 * Keeps the switches and the secrets in one remembered component, and gives each line its prefix
 * once the secrets are out of it.
 */
#include "plumix/logger.h"

#include <cstring>

#include "plumix/plumix_settings.h"
#include "sdk/remembered.h"

namespace tallowin {
namespace {

struct LoggerState final : Component {
    bool infos = true;
    bool errors = true;
    std::vector<std::string> secrets;
};

}  // namespace

bool& Logger::EnableInfos() {
    return Remembered<LoggerState>().infos;
}

bool& Logger::EnableErrors() {
    return Remembered<LoggerState>().errors;
}

void Logger::Conceal(std::string secret) {
    // An empty text would be found at every position, and Line would never finish.
    if (!secret.empty()) Remembered<LoggerState>().secrets.push_back(std::move(secret));
}

std::string Logger::Line(std::string message) {
    for (const std::string& secret : Remembered<LoggerState>().secrets) {
        std::size_t at = 0;
        while ((at = message.find(secret, at)) != std::string::npos) {
            message.replace(at, secret.size(), kConcealed);
            // Steps over the replacement, or a secret such as "hidden" would be found in it again
            // without end.
            at += std::strlen(kConcealed);
        }
    }
    return fmt::format("{} {}", PlumixSettings::LoggerPrefix, message);
}

}  // namespace tallowin
