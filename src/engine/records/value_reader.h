// Reads a stored value from JSON that may hold anything at all. Whatever it has to clamp or pass over, it logs with
// the place where it was found.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/records/record_traits.h"
#include "engine/scene/math.h"
#include "platform/json.h"

namespace tallowin {

// Each Read says whether the JSON could be taken for that type, and leaves the value alone if not.
class ValueReader {
public:
    ValueReader(const Json& json, std::string place) : json(&json), place(std::move(place)) {}

    bool Read(bool& value, Limits = {}) const;
    bool Read(int& value, Limits limits = {}) const;
    bool Read(std::int64_t& value, Limits limits = {}) const;
    bool Read(float& value, Limits limits = {}) const;
    bool Read(std::string& value, Limits = {}) const;
    bool Read(WallTime& value, Limits = {}) const;
    bool Read(Vec3& value, Limits limits = {}) const;

    template <class Enum>
    requires std::is_enum_v<Enum>
    bool Read(Enum& value, Limits limits) const {
        int number = 0;
        if (!Read(number, limits)) return false;
        value = static_cast<Enum>(number);
        return true;
    }

    template <class T>
    bool Read(std::vector<T>& items, Limits limits = {}) const {
        const auto readers = ListItems();
        if (!readers) return false;
        items.clear();
        for (const ValueReader& reader : *readers) {
            if (T item{}; reader.Read(item, limits)) items.push_back(std::move(item));
        }
        return true;
    }

    template <class T>
    bool Read(std::map<std::string, T>& items, Limits limits = {}) const {
        const auto names = MemberNames();
        if (!names) return false;
        items.clear();
        for (const std::string& name : *names) {
            if (T item{}; Member(name).Read(item, limits)) items.emplace(name, std::move(item));
        }
        return true;
    }

    template <class Record>
    requires HasMembers<Record>
    bool Read(Record& record, Limits = {}) const {
        std::string_view recordName;
        if constexpr (NamedRecord<Record>) recordName = Record::kRecordName;
        if (!IsRecord(recordName)) return false;

        Record read = record;
        MemberReader member{*this};
        read.Members(member);
        if (!member.hasEssentials) return Refuse("cannot be made out");
        record = std::move(read);
        return true;
    }

private:
    struct MemberReader {
        const ValueReader& record;
        bool hasEssentials = true;

        void operator()(std::string_view name, auto& value, Limits limits = {}) {
            record.Member(name).Read(value, limits);
        }
        void operator()(std::string_view name, auto& value, Essential essential) {
            const ValueReader member = record.Member(name);
            if (!member.IsWithin(essential) || !member.Read(value, Limits{})) hasEssentials = false;
        }
    };

    // Reads as null when there is no such member.
    ValueReader Member(std::string_view name) const;
    std::optional<std::vector<ValueReader>> ListItems() const;
    std::optional<std::vector<std::string>> MemberNames() const;
    // An empty name stands for a type that has none.
    bool IsRecord(std::string_view recordName) const;
    bool IsWithin(Essential essential) const;
    // The number, within both its own limits and what its type can hold.
    double Clamped(Limits limits, Limits ofType) const;
    bool Refuse(std::string_view complaint) const;

    const Json* json;
    std::string place;
};

}  // namespace tallowin
