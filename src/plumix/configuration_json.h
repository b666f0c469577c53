// config.json as it comes over the wire: every leaf is a text, and any may be absent.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallowin {

using WireText = std::optional<std::string>;

struct NetworkJson {
    WireText network_id, type_id, network_iid, type_iid, weight;
};

struct ContentJson {
    WireText name, type, file, validto, limit, url, metats, filets;
};

struct MetaJson {
    WireText key, value;
};

struct ConfigurationJson {
    // A bare number passes for its text. Throws std::invalid_argument for any other shape than the record's.
    static ConfigurationJson Read(std::string_view json);
    // For the log, so without the application's key.
    std::string ToIndentedJson() const;

    WireText app_id, config_ts, adn_ts, cdn_ts, meta_ts;
    std::optional<std::vector<NetworkJson>> networks;
    std::optional<std::vector<ContentJson>> content;
    std::optional<std::vector<MetaJson>> meta;

    // The text that this was read from, when it is to become the backup once it has parsed.
    std::optional<std::string> textToBackUp;
};

}  // namespace tallowin
