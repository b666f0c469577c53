// The game's log. While a Log lives, every line goes to a size-capped file in the data folder; errors also go to the
// console, with or without one.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/service.h"

namespace spdlog {
class logger;
}

namespace tallowin {

enum class LogLevel { Info, Warning, Error };

class Log : public Service<Log> {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    // Throws FatalError when the file cannot be opened. The listener hears every line.
    explicit Log(const std::filesystem::path& file, Listener listener = {});
    ~Log();

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

private:
    static void Write(LogLevel level, std::string_view line);

    std::unique_ptr<spdlog::logger> logger;
    Listener listener;
};

}  // namespace tallowin
