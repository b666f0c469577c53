/*
 * Copies the pattern from left to right and tries to read a placeholder at each opening brace.
 * Values go straight to the result, so braces inside them are never read again.
 */
#include "engine/text/text_format.h"

#include <charconv>

namespace tallowin {
namespace {

const TextArgument* FindArgument(std::string_view placeholder, std::span<const TextArgument> arguments) {
    if (placeholder.empty()) return nullptr;
    std::size_t position = 0;
    const char* end = placeholder.data() + placeholder.size();
    // Only a placeholder that is a number to its end counts as a position: "1st" is looked up as a
    // name. A number too large to hold finds nothing.
    if (const auto [stop, error] = std::from_chars(placeholder.data(), end, position); stop == end)
        return error == std::errc{} && position < arguments.size() ? &arguments[position] : nullptr;
    for (const TextArgument& argument : arguments) {
        if (argument.name == placeholder) return &argument;
    }
    return nullptr;
}

}  // namespace

std::string FormatText(std::string_view pattern, std::span<const TextArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const std::size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
        const TextArgument* argument =
            close == std::string_view::npos ? nullptr : FindArgument(pattern.substr(1, close - 1), arguments);
        if (argument) {
            text += argument->value;
            pattern.remove_prefix(close + 1);
        } else {
            // Moves on by one character only, so "{{0}}" with the argument "a" becomes "{a}".
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

}  // namespace tallowin
