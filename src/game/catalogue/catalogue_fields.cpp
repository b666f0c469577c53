/*
 * Turns one field of a data file into a checked value. Each reader hands a bad value to Refuse and
 * then goes straight on to its return, so the check holds only because Refuse does not come back.
 */
#include "game/catalogue/catalogue_fields.h"

#include <fmt/format.h>

#include "engine/text/localization.h"

namespace tallowin {
namespace {

constexpr int kLargestCount = 100;

}  // namespace

int ReadIndex(const DataNode& field) {
    const int index = field.Int();
    if (index < 0) field.Refuse("must not be negative");
    return index;
}

int ReadCount(const DataNode& field) {
    const int count = field.Int();
    // Both ends are allowed: 1 and 100 pass, 0 and 101 are refused.
    if (count < 1 || count > kLargestCount) field.Refuse(fmt::format("must be from 1 to {}", kLargestCount));
    return count;
}

Vec3 ReadSize(const DataNode& field) {
    const Vec3 size = field.Vector();
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) field.Refuse("must be above zero each way");
    return size;
}

std::string ReadTextKey(const DataNode& field) {
    std::string key = field.String();
    if (!Localization::Get().HasInEnglish(key)) field.Refuse("has no English text");
    return key;
}

}  // namespace tallowin
