// The library's lines in the game's log, each behind the library's prefix.
#pragma once

#include <fmt/format.h>

#include <string>

#include "platform/log.h"

namespace tallowin {

class Logger {
public:
    // Stands in the log for a key or an id.
    static constexpr const char* kConcealed = "(hidden)";

    // Both are on from the start.
    static bool& EnableInfos();
    static bool& EnableErrors();
    // From now on this text is left out of every line, such as a key that is part of an address.
    static void Conceal(std::string secret);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (EnableInfos()) Log::Info("{}", Line(fmt::format(format, std::forward<Args>(args)...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        if (EnableErrors()) Log::Error("{}", Line(fmt::format(format, std::forward<Args>(args)...)));
    }

private:
    static std::string Line(std::string message);
};

}  // namespace tallowin
