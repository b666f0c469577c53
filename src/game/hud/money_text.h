// Sums of dollars as the screens write them.
#pragma once

#include <fmt/format.h>

#include <string>

namespace tallowin {

// "$19.20"
inline std::string DollarsAndCentsText(float dollars) {
    return fmt::format("${:.2f}", dollars);
}

// "$19.2", "$80". Seven digits are all that a float is sure of.
inline std::string PlainDollarsText(float dollars) {
    return fmt::format("${:.7g}", dollars);
}

}  // namespace tallowin
