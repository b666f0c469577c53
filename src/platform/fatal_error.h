// A fault that the game cannot play on from: a broken asset, no display, an unwritable data folder.
// The programs catch it in main, print its message as one line and exit with a failure.
#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace tallowin {

class FatalError : public std::runtime_error {
public:
    template <class... Args>
    explicit FatalError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace tallowin
