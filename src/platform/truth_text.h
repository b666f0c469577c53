// How a truth value is written in the log.
#pragma once

#include <string_view>

namespace tallowin {

inline std::string_view TruthText(bool value) {
    return value ? "True" : "False";
}

}  // namespace tallowin
