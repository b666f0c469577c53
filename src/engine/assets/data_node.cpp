/*
 * Walks a parsed JSON document by handing out nodes that share it, each with the path that led to
 * it. The readers check type and range before they convert, and what fails goes to Refuse, which
 * throws with the file's name and that path, such as enemies[2].speed.
 */
#include "engine/assets/data_node.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/fatal_error.h"

namespace tallowin {

DataNode::DataNode(Json document, std::string fileName)
    : value(std::make_shared<const Json>(std::move(document))), fileName(std::move(fileName)) {}

DataNode DataNode::Inner(const Json& inner, std::string innerPath) const {
    DataNode node = *this;
    // Shares ownership of the whole document while pointing at one value inside it, so a node may
    // outlive the one it came from.
    node.value = std::shared_ptr<const Json>(value, &inner);
    node.path = std::move(innerPath);
    return node;
}

bool DataNode::Has(std::string_view key) const {
    return value->contains(key);
}

DataNode DataNode::operator[](std::string_view key) const {
    std::string innerPath = path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
    // The node made here only lends its path to the complaint. A key asked of a list or a number
    // counts as missing too.
    if (!Has(key)) Inner(*value, innerPath).Refuse("is missing");
    return Inner(value->at(key), std::move(innerPath));
}

std::vector<DataNode> DataNode::Items() const {
    if (!value->is_array()) Refuse("must be a list");
    std::vector<DataNode> items;
    for (const Json& item : *value) items.push_back(Inner(item, fmt::format("{}[{}]", path, items.size())));
    return items;
}

bool DataNode::Bool() const {
    if (!value->is_boolean()) Refuse("must be true or false");
    return value->get<bool>();
}

int DataNode::Int() const {
    // Compared as a double, before the conversion could cut it: 3000000000 is refused. So is 2.0,
    // which is parsed as a fraction.
    if (!value->is_number_integer() || std::abs(value->get<double>()) > std::numeric_limits<int>::max()) {
        Refuse("must be a whole number");
    }
    return value->get<int>();
}

float DataNode::Float() const {
    // Whole numbers pass too; 1e39 is beyond a float and is refused.
    if (!value->is_number() || std::abs(value->get<double>()) > std::numeric_limits<float>::max()) {
        Refuse("must be a number");
    }
    return value->get<float>();
}

float DataNode::Positive() const {
    const float number = Float();
    if (number <= 0) Refuse("must be above zero");
    return number;
}

std::string DataNode::String() const {
    if (!value->is_string()) Refuse("must be a text");
    return value->get<std::string>();
}

Vec3 DataNode::Vector() const {
    const std::vector<DataNode> items = Items();
    if (items.size() != 3) Refuse("must be three numbers");
    return {items[0].Float(), items[1].Float(), items[2].Float()};
}

Color DataNode::Colour() const {
    const auto color = Color::Parse(String());
    if (!color) Refuse("must be a colour such as #C8452F");
    return *color;
}

void DataNode::Refuse(std::string_view complaint) const {
    throw FatalError("{}: {} {}", fileName, path.empty() ? "the file" : path, complaint);
}

}  // namespace tallowin
