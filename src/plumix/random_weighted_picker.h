// Draws from a list, each item as often as its weight says.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/random.h"

namespace tallowin {

template <class T>
concept IWeighted = std::same_as<decltype(T::Weight), double>;

template <IWeighted T>
class RandomWeightedPicker {
public:
    explicit RandomWeightedPicker(std::vector<T> items = {}) : _items(std::move(items)) {
        for (const T& item : _items) _totalWeight += item.Weight;
    }

    // None when the draw lands on the total itself, as it always does when every weight is 0.
    std::optional<T> Next() const {
        double left = Random::Range(0.0f, static_cast<float>(_totalWeight));
        for (const T& item : _items) {
            left -= item.Weight;
            if (left < 0) return item;
        }
        return std::nullopt;
    }

private:
    std::vector<T> _items;
    double _totalWeight = 0;
};

}  // namespace tallowin
