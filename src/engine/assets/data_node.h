// A place in one of the game's JSON data files. Reading it as the wrong thing, or refusing what it holds, stops the
// start with the file's name and the field:
//
//     const DataNode data = Assets::Get().Data("player");
//     speed = data["walk_speed"].Positive();  // data/player.json: walk_speed must be above zero
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/color.h"
#include "platform/json.h"

namespace tallowin {

class DataNode {
public:
    DataNode(Json document, std::string fileName);

    bool Has(std::string_view key) const;
    DataNode operator[](std::string_view key) const;
    std::vector<DataNode> Items() const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    float Positive() const;
    std::string String() const;
    Vec3 Vector() const;
    Color Colour() const;

    // The complaint follows the field's name: "is used twice".
    [[noreturn]] void Refuse(std::string_view complaint) const;

private:
    DataNode Inner(const Json& inner, std::string innerPath) const;

    std::shared_ptr<const Json> value;  // Keeps the whole document alive.
    std::string fileName;
    std::string path;
};

}  // namespace tallowin
