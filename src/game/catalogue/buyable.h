// Anything that a list of the shop screen shows.
#pragma once

#include <string>

namespace tallowin {

class IBuyable {
public:
    virtual ~IBuyable() = default;

    virtual float GetPrice() const = 0;
    virtual std::string GetName() const = 0;
};

}  // namespace tallowin
