// Appends a stored value to a JSON text. It builds no document on the way, since every payment saves the whole game.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/records/record_traits.h"
#include "engine/scene/math.h"

namespace tallowin {

class ValueWriter {
public:
    explicit ValueWriter(std::string& text) : text(text) {}

    void Write(bool value) { text += value ? "true" : "false"; }
    void Write(int value) { Write(std::int64_t{value}); }
    void Write(std::int64_t value);
    // JSON has no word for a number that is not finite: it becomes null, which no reader takes for a number.
    void Write(float value);
    void Write(std::string_view value);
    void Write(WallTime value);
    void Write(Vec3 value);

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Write(Enum value) { Write(static_cast<int>(value)); }

    template <class T>
    void Write(std::vector<T>& items) {
        text += '[';
        for (T& item : items) {
            Separate();
            Write(item);
        }
        text += ']';
    }

    template <class T>
    void Write(std::map<std::string, T>& items) {
        text += '{';
        for (auto& [name, item] : items) (*this)(name, item);
        text += '}';
    }

    template <class Record>
    requires HasMembers<Record>
    void Write(Record& record) {
        text += '{';
        if constexpr (NamedRecord<Record>) (*this)(kRecordTypeMember, Record::kRecordName);
        record.Members(*this);
        text += '}';
    }

    // One member of a record; its limits matter only to the reader.
    void operator()(std::string_view name, auto& value, auto... /*limits*/) {
        Name(name);
        Write(value);
    }

    // Opens a member of an object.
    void Name(std::string_view name);
    // A comma, unless a list or an object has only just begun.
    void Separate();

private:
    std::string& text;
};

}  // namespace tallowin
