// Numbers out of the configuration's texts, read the same way on every device.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tallowin {

// An optional sign and digits, with a decimal point if T has one; blanks around them do not matter.
template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(static_cast<double>(value))) return std::nullopt;
    return value;
}

// Throws std::invalid_argument.
template <class T>
T ParseNumber(const std::optional<std::string>& text) {
    if (!text) throw std::invalid_argument("a number is missing");
    const std::optional<T> value = TryParseNumber<T>(*text);
    if (!value) throw std::invalid_argument("\"" + *text + "\" is not a number of the expected kind");
    return *value;
}

}  // namespace tallowin
