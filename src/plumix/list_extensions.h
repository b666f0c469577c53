// Small operations on lists that the library and the game both use.
#pragma once

#include <ranges>

#include "engine/scene/random.h"

namespace tallowin::ListExtensions {

// A uniformly drawn element, or the default value when the list is empty.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> RandomItem(const List& list) {
    if (std::ranges::empty(list)) return {};
    return std::ranges::begin(list)[Random::Range(0, static_cast<int>(std::ranges::size(list)))];
}

}  // namespace tallowin::ListExtensions
