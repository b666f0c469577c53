// What sort of thing a product is, and who makes it.
#pragma once

#include <string>

namespace tallowin {

struct ProductClassData {
    std::string productClassName = "Cereal";
};

struct ProductProducerData {
    // Of this entry itself; the player sees productProducerName.
    std::string name;
    std::string productProducerName = "Oatmere";

    void GetProductProducerNameFromName() { productProducerName = name; }
};

}  // namespace tallowin
