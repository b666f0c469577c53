/*
 * Converts between JSON text and records whose fields are all optional. EachField lists the keys
 * of a record once, and the overloads of ReadWire and WriteWire walk that list, recursing through
 * objects and lists down to plain texts. A wrong shape throws and ends the whole read, so a caller
 * of Read gets a full record or an exception. A new field needs a line in EachField, or it is
 * neither read nor written.
 */
#include "plumix/configuration_json.h"

#include <nlohmann/json.hpp>

#include "platform/json.h"
#include "plumix/logger.h"

namespace tallowin {
namespace {

constexpr int kWireIndent = 4;

// Each record names its fields once, for both reading and writing.
void EachField(NetworkJson& network, auto visit) {
    visit("network_id", network.network_id);
    visit("type_id", network.type_id);
    visit("network_iid", network.network_iid);
    visit("type_iid", network.type_iid);
    visit("weight", network.weight);
}

void EachField(ContentJson& content, auto visit) {
    visit("name", content.name);
    visit("type", content.type);
    visit("file", content.file);
    visit("validto", content.validto);
    visit("limit", content.limit);
    visit("url", content.url);
    visit("metats", content.metats);
    visit("filets", content.filets);
}

void EachField(MetaJson& meta, auto visit) {
    visit("key", meta.key);
    visit("value", meta.value);
}

void EachField(ConfigurationJson& config, auto visit) {
    visit("app_id", config.app_id);
    visit("config_ts", config.config_ts);
    visit("adn_ts", config.adn_ts);
    visit("cdn_ts", config.cdn_ts);
    visit("meta_ts", config.meta_ts);
    visit("networks", config.networks);
    visit("content", config.content);
    visit("meta", config.meta);
}

// Throws the type that ConfigurationDownloader::LoadJson catches; another type would escape it.
void ExpectShape(bool holds, const char* name, const char* shape) {
    if (!holds) throw std::invalid_argument(fmt::format("{}: expected {}", name, shape));
}

// Numbers are accepted and kept as text, so 12 and "12" both read as "12". Other kinds, such as
// true, are refused.
void ReadWire(const Json& json, const char* name, std::string& text) {
    ExpectShape(json.is_string() || json.is_number(), name, "a text");
    text = json.is_string() ? json.get<std::string>() : DumpJson(json);
}

// Declared ahead for the object reader below. Without it, a list field would be matched to the
// Record overload, which has no EachField for a list.
template <class Record>
void ReadWire(const Json& json, const char* name, std::vector<Record>& list);

template <class Record>
void ReadWire(const Json& json, const char* name, Record& record) {
    ExpectShape(json.is_object(), name, "an object");
    EachField(record, [&json](const char* key, auto& field) {
        const auto found = json.find(key);
        // A missing key and a null both leave the field empty, and unknown keys are ignored.
        // {"type_id": 3, "weight": null} sets type_id to "3" and leaves weight without a value.
        if (found != json.end() && !found->is_null()) ReadWire(*found, key, field.emplace());
    });
}

template <class Record>
void ReadWire(const Json& json, const char* name, std::vector<Record>& list) {
    ExpectShape(json.is_array(), name, "a list");
    // Items carry the name of their list, so a number among the networks is reported as "networks:
    // expected an object".
    for (const Json& item : json) ReadWire(item, name, list.emplace_back());
}

Json WriteWire(std::string& text) {
    return text;
}

template <class Record>
Json WriteWire(std::vector<Record>& list);

template <class Record>
Json WriteWire(Record& record) {
    Json json = Json::object();
    EachField(record, [&json](const char* key, auto& field) {
        // Empty fields are left out instead of written as null. A value that was read as a number
        // comes out as a text.
        if (field) json[key] = WriteWire(*field);
    });
    return json;
}

template <class Record>
Json WriteWire(std::vector<Record>& list) {
    Json json = Json::array();
    for (Record& record : list) json.push_back(WriteWire(record));
    return json;
}

}  // namespace

ConfigurationJson ConfigurationJson::Read(std::string_view json) {
    constexpr const char* kWhole = "the configuration";
    const std::optional<Json> document = ParseJson(json);
    ExpectShape(document.has_value(), kWhole, "JSON");
    ConfigurationJson record;
    ReadWire(*document, kWhole, record);
    return record;
}

std::string ConfigurationJson::ToIndentedJson() const {
    // Works on a copy, both to hide the id without touching this record and because EachField
    // needs a record it may change. The text kept for backup is not among the visited fields, so
    // it does not show up.
    ConfigurationJson shown = *this;
    // An absent id stays absent, so the output still shows whether there was one.
    if (shown.app_id) shown.app_id = Logger::kConcealed;
    return DumpJson(WriteWire(shown), kWireIndent);
}

}  // namespace tallowin
