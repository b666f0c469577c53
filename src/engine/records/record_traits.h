// How the reader and the writer of stored values tell a record from anything else.
#pragma once

#include <string_view>

#include "engine/records/record.h"

namespace tallowin {

// The member that holds a record's kRecordName.
inline constexpr std::string_view kRecordTypeMember = "$type";

struct AnyMemberVisitor {
    void operator()(auto&&...) {}
};

template <class T>
concept HasMembers = requires(T record, AnyMemberVisitor visitor) {
    record.Members(visitor);
};

// A type that only ever lies inside another record needs no name.
template <class T>
concept NamedRecord = requires {
    T::kRecordName;
};

}  // namespace tallowin
