// A content file in the cache, and the cache file's encoding.
#pragma once

#include <string_view>

#include "plumix/configuration.h"

namespace tallowin {

struct ContentAsset {
    bool operator==(const ContentAsset&) const = default;

    std::string Id;
    ContentType Type = ContentType::Unknown;
    std::string FilePath;
    // None for a video.
    std::optional<std::string> Bytes;
    std::int64_t FileTimestamp = 0;
    std::int64_t MetaTimestamp = 0;
    std::string TargetUrl;
    int ShowLimit = 0;
    // In seconds since 1970; 0 for no end.
    std::int64_t ValidTo = 0;
};

// A signature, the count, then each asset's fields in their order. Numbers take eight bytes, the lowest first; a text
// follows its length.
std::string EncodeContentAssets(const std::vector<ContentAsset>& assets);
// None for another kind of file. Throws std::invalid_argument for a damaged one.
std::optional<std::vector<ContentAsset>> DecodeContentAssets(std::string_view file);

}  // namespace tallowin
