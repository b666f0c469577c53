// The remote configuration, parsed: which ad networks to use, which content to cache, and the remote settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tallowin {

enum class ContentType { Unknown, Image, Gif, Video };

struct AdsNetworkInfo {
    int Id = 0;
    int TypeId = 0;
    std::string NetworkName;
    std::string TypeName;
    double Weight = 0;
};

struct ContentEntry {
    std::string Name;
    ContentType Type = ContentType::Unknown;
    // On the content server, never on the device.
    std::string FilePath;
    std::int64_t ValidTo = 0;
    int Limit = 0;
    std::string Url;
    std::int64_t MetaTimestamp = 0;
    std::int64_t FileTimestamp = 0;
};

using ContentList = std::optional<std::vector<ContentEntry>>;

struct MetadataEntry {
    std::string Key;
    std::optional<std::string> Value;
};

struct Configuration {
    std::optional<std::string> ApplicationKey;
    std::int64_t ConfigurationTimestamp = 0;
    std::int64_t AdsNetworksTimestamp = 0;
    std::int64_t ContentTimestamp = 0;
    std::int64_t MetadataTimestamp = 0;
    std::vector<AdsNetworkInfo> AdsNetworks;
    ContentList Content;
    // None until the whole configuration has parsed.
    std::optional<std::vector<MetadataEntry>> Metadata;
};

}  // namespace tallowin
