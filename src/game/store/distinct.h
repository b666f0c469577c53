// Gathers a list in which nothing comes twice, in the order first seen.
#pragma once

#include <algorithm>
#include <vector>

namespace tallowin {

template <class Item>
void AppendIfNew(std::vector<Item>& list, const Item& item) {
    if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

}  // namespace tallowin
