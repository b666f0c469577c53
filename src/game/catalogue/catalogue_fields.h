// Reads the sorts of field that the catalogue's files share, and refuses a value that makes no sense for its sort.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/assets/data_node.h"

namespace tallowin {

// What the files call each member of an enumeration, in the enumeration's order.
inline constexpr auto kStorageTypeNames =
    std::to_array<std::string_view>({"Shelf", "Fridge", "Freezer", "None", "TiresAndRimsRack", "Vehicles"});
inline constexpr auto kBoxKindNames = std::to_array<std::string_view>({"product", "vehicle", "furniture"});
inline constexpr auto kShelfPlacingTypeNames =
    std::to_array<std::string_view>({"Default_Front_4x3x1", "Front_2x2x3", "Front_3x2x1", "Front_6x2x1", "Front_4x2x1",
                                     "Front_5x1x2", "Front_5x1x1", "Front_7x1x1", "Front_7x2x1", "Front_7x1x1_Broken",
                                     "Front_7x1x1_Rotated", "Front_5x2", "Vehicle_1x1", "Front_1", "Front_2x1x1"});
inline constexpr auto kActionTypeNames = std::to_array<std::string_view>({"PICK_UP",
                                                                          "THROW",
                                                                          "OPEN",
                                                                          "CLOSE",
                                                                          "PUT_ON",
                                                                          "PLACE",
                                                                          "USE",
                                                                          "TRASH",
                                                                          "SET_PRICE",
                                                                          "OPEN_SHOP",
                                                                          "LEAVE",
                                                                          "ROTATE_LEFT",
                                                                          "ROTATE_RIGHT",
                                                                          "MOVE",
                                                                          "REPAIR",
                                                                          "CLEAN",
                                                                          "TALK",
                                                                          "OPEN_STORAGE",
                                                                          "PICK_UP_FROM_SHELF",
                                                                          "PUT_OFF"});

template <class Enum, std::size_t Count>
Enum ReadEnum(const DataNode& field, const std::array<std::string_view, Count>& names) {
    const auto found = std::ranges::find(names, field.String());
    if (found == names.end()) field.Refuse("is not a known name");
    return static_cast<Enum>(found - names.begin());
}

// An id or a store level: zero or more.
int ReadIndex(const DataNode& field);
// How many units stand together: at least one, and no more than a shelf or a box could hold.
int ReadCount(const DataNode& field);
// Width, height and depth, each above zero.
Vec3 ReadSize(const DataNode& field);
// A key that has an English text.
std::string ReadTextKey(const DataNode& field);

}  // namespace tallowin
