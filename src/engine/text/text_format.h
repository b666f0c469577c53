// Fills the placeholders of a text: {0} and {1} by position, {X} by name.
#pragma once

#include <fmt/format.h>

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace tallowin {

struct TextArgument {
    TextArgument(std::string text) : value(std::move(text)) {}
    TextArgument(std::string_view text) : value(text) {}
    TextArgument(const char* text) : value(text) {}
    // In its shortest form and with a decimal point, whatever the process locale.
    template <class Number, class = std::enable_if_t<std::is_arithmetic_v<Number>>>
    TextArgument(Number number) : value(fmt::to_string(number)) {}

    static TextArgument Named(std::string name, TextArgument argument) {
        argument.name = std::move(name);
        return argument;
    }

    std::string name;
    std::string value;
};

// A placeholder that is malformed or has no argument stays as written. Arguments are not searched for placeholders.
std::string FormatText(std::string_view pattern, std::span<const TextArgument> arguments);

}  // namespace tallowin
