/*
 * Appends JSON straight to the caller's string. Lists, maps and records come back through Write
 * for what they hold, and Separate decides on commas from the last character written, so no
 * nesting state is kept. Separate and Name therefore need an opened bracket or brace before them;
 * on an empty text there is no last character.
 */
#include "engine/records/value_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/json.h"

namespace tallowin {

void ValueWriter::Write(std::int64_t value) {
    text += fmt::format_int(value).c_str();
}

void ValueWriter::Write(float value) {
    if (!std::isfinite(value)) {
        text += "null";
    } else {
        fmt::format_to(std::back_inserter(text), "{}", value);
    }
}

void ValueWriter::Write(std::string_view value) {
    const auto isPlain = [](char letter) { return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\'; };
    // Quotes, backslashes, control characters and bytes beyond ASCII need the JSON library's
    // escaping; the rest is copied as it is.
    if (std::ranges::all_of(value, isPlain)) {
        text += '"';
        text += value;
        text += '"';
    } else {
        text += DumpJson(Json(value));
    }
}

void ValueWriter::Write(WallTime value) {
    // Nanoseconds, whatever the clock's own tick, because ValueReader reads dates in them.
    Write(std::int64_t{std::chrono::nanoseconds(value.time_since_epoch()).count()});
}

void ValueWriter::Write(Vec3 value) {
    text += '{';
    (*this)("x", value.x);
    (*this)("y", value.y);
    (*this)("z", value.z);
    text += '}';
}

void ValueWriter::Name(std::string_view name) {
    Separate();
    Write(name);
    text += ':';
}

void ValueWriter::Separate() {
    // A text that ends in '[' does not mislead this, since its closing quote comes after.
    if (text.back() != '{' && text.back() != '[') text += ',';
}

}  // namespace tallowin
