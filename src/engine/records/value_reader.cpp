/*
 * Converts JSON to typed values in two steps: a Read first checks the JSON's kind, then takes the
 * value, with plain numbers passing through Clamped. A failed check ends in Refuse, which logs the
 * place and returns false before the output is touched. Members and list items get readers of
 * their own with a longer place, such as "save.doors[2].x". A reader only points at its JSON, so
 * the document must outlive it.
 */
#include "engine/records/value_reader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace tallowin {
namespace {

template <class Number>
constexpr Limits kRangeOf{std::numeric_limits<Number>::lowest(), std::numeric_limits<Number>::max()};

// As far as a double counts in ones.
constexpr Limits kExactIntegers{-0x1p53, 0x1p53};

constexpr std::string_view kNoWholeNumber = "is not a whole number";

}  // namespace

bool ValueReader::Read(bool& value, Limits) const {
    if (!json->is_boolean()) return Refuse("is not true or false");
    value = json->get<bool>();
    return true;
}

bool ValueReader::Read(int& value, Limits limits) const {
    if (!json->is_number_integer()) return Refuse(kNoWholeNumber);
    // The clamp comes before the cast, so 3000000000 becomes 2147483647 instead of overflowing.
    value = static_cast<int>(Clamped(limits, kRangeOf<int>));
    return true;
}

bool ValueReader::Read(std::int64_t& value, Limits limits) const {
    if (!json->is_number_integer()) return Refuse(kNoWholeNumber);
    // The type's own maximum would not do as a limit: as a double it rounds up to 2^63, which no
    // longer fits the cast.
    value = static_cast<std::int64_t>(Clamped(limits, kExactIntegers));
    return true;
}

bool ValueReader::Read(float& value, Limits limits) const {
    if (!json->is_number()) return Refuse("is not a number");
    value = static_cast<float>(Clamped(limits, kRangeOf<float>));
    return true;
}

bool ValueReader::Read(std::string& value, Limits) const {
    if (!json->is_string()) return Refuse("is not a text");
    value = json->get<std::string>();
    return true;
}

bool ValueReader::Read(WallTime& value, Limits) const {
    using std::chrono::nanoseconds;
    const auto latest = static_cast<std::uint64_t>(nanoseconds(kMaximumDate.time_since_epoch()).count());
    // A parsed negative number is not stored as unsigned, so -1 is refused too. The comparison is
    // made unsigned, before the value is taken as a signed one, so a huge number cannot wrap round
    // to an early date.
    if (!json->is_number_unsigned() || json->get<std::uint64_t>() > latest) return Refuse("is not a date");
    value = WallTime(std::chrono::duration_cast<WallTime::duration>(nanoseconds(json->get<std::int64_t>())));
    return true;
}

bool ValueReader::Read(Vec3& value, Limits limits) const {
    if (!IsRecord({})) return false;
    // The results are ignored on purpose of the return value: a coordinate that is missing or no
    // number keeps what the caller had in it, and the vector still counts as read.
    Member("x").Read(value.x, limits);
    Member("y").Read(value.y, limits);
    Member("z").Read(value.z, limits);
    return true;
}

ValueReader ValueReader::Member(std::string_view name) const {
    // Static, because the returned reader keeps a pointer to it.
    static const Json kNothing;
    const auto found = json->find(name);
    return {found == json->end() ? kNothing : *found, fmt::format("{}.{}", place, name)};
}

// An empty list gives an empty vector, which empties the caller's items; anything but a list gives
// nullopt, which leaves them as they were.
std::optional<std::vector<ValueReader>> ValueReader::ListItems() const {
    if (!json->is_array()) {
        Refuse("is not a list");
        return std::nullopt;
    }
    std::vector<ValueReader> items;
    // The size before the item is added is its index, so the first one is "[0]".
    for (const Json& item : *json) items.emplace_back(item, fmt::format("{}[{}]", place, items.size()));
    return items;
}

std::optional<std::vector<std::string>> ValueReader::MemberNames() const {
    if (!IsRecord({})) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& member : json->items()) names.push_back(member.key());
    return names;
}

bool ValueReader::IsRecord(std::string_view recordName) const {
    if (!json->is_object()) return Refuse("is not a record");
    if (recordName.empty()) return true;
    // Without a type member this is null, which is no string, so the record is refused.
    const Json& type = *Member(kRecordTypeMember).json;
    if (type.is_string() && type.get_ref<const std::string&>() == recordName) return true;
    return Refuse(fmt::format("is not a {}", recordName));
}

// Refuses what lies outside instead of clamping it, and a null fails as well.
bool ValueReader::IsWithin(Essential essential) const {
    if (json->is_number() && json->get<double>() >= essential.lowest && json->get<double>() <= essential.highest) {
        return true;
    }
    return Refuse(fmt::format("is not a number from {} to {}", essential.lowest, essential.highest));
}

double ValueReader::Clamped(Limits limits, Limits ofType) const {
    const auto number = json->get<double>();
    // The narrower bound wins on both sides: 300 with limits 0 to 100 gives 100. The limits must
    // overlap the type's range, as std::clamp needs its low bound not to exceed its high one.
    const double clamped =
        std::clamp(number, std::max(limits.lowest, ofType.lowest), std::min(limits.highest, ofType.highest));
    if (clamped != number) Log::Warning("stored value {} is {}; clamped to {}", place, number, clamped);
    return clamped;
}

bool ValueReader::Refuse(std::string_view complaint) const {
    // A stored null and an absent member look the same here, and both are logged as missing.
    Log::Warning("stored value {} {}; skipped", place, json->is_null() ? "is missing" : complaint);
    return false;
}

}  // namespace tallowin
