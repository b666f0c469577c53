/*
 * Turns the wire record's optional texts into typed values, in the order time stamps, networks,
 * content, metadata. The first two steps are strict: the helpers catch the number reader's
 * exception, log it and return false, which ends Parse at once. Content entries swallow their own
 * faults, and metadata is copied as text, so neither can fail the parse.
 */
#include "plumix/configuration_parser.h"

#include "plumix/logger.h"
#include "plumix/number_text.h"

namespace tallowin {
namespace {

// All four stamps are required, since ParseNumber throws for an absent text as it does for a
// malformed one.
bool ParseTimestamps(const ConfigurationJson& json, Configuration& configuration) {
    try {
        configuration.ConfigurationTimestamp = ParseNumber<std::int64_t>(json.config_ts);
        configuration.AdsNetworksTimestamp = ParseNumber<std::int64_t>(json.adn_ts);
        configuration.ContentTimestamp = ParseNumber<std::int64_t>(json.cdn_ts);
        configuration.MetadataTimestamp = ParseNumber<std::int64_t>(json.meta_ts);
        return true;
    } catch (const std::invalid_argument& error) {
        Logger::Error("timestamps parser error: {0}", error.what());
        return false;
    }
}

bool ParseNetworks(const std::vector<NetworkJson>& networks, Configuration& configuration) {
    try {
        for (const NetworkJson& json : networks) {
            // The network joins the list before its numbers are read, so a failed parse leaves the
            // faulty one there, partly filled.
            AdsNetworkInfo& network = configuration.AdsNetworks.emplace_back();
            network.Id = ParseNumber<int>(json.network_id);
            network.TypeId = ParseNumber<int>(json.type_id);
            network.Weight = ParseNumber<double>(json.weight);
            network.NetworkName = json.network_iid.value_or("");
            network.TypeName = json.type_iid.value_or("");
        }
        return true;
    } catch (const std::invalid_argument& error) {
        Logger::Error("ads network parser error: {0}", error.what());
        return false;
    }
}

ContentEntry ParseContentEntry(const ContentJson& json) {
    ContentEntry entry;
    entry.Name = json.name.value_or("");
    entry.Type = ConfigurationParser::ParseContentType(json.type);
    entry.FilePath = json.file.value_or("");
    entry.Url = json.url.value_or("");
    try {
        // The tests let a number be absent, which ParseNumber alone would refuse. One try spans
        // all four: with limit "abc", ValidTo is kept, but Limit and both stamps stay as
        // ContentEntry starts them, even if their texts are good.
        if (json.validto) entry.ValidTo = ParseNumber<std::int64_t>(json.validto);
        if (json.limit) entry.Limit = ParseNumber<int>(json.limit);
        if (json.metats) entry.MetaTimestamp = ParseNumber<std::int64_t>(json.metats);
        if (json.filets) entry.FileTimestamp = ParseNumber<std::int64_t>(json.filets);
    } catch (const std::invalid_argument& error) {
        Logger::Error("content parse error: {}", error.what());
    }
    return entry;
}

}  // namespace

bool ConfigurationParser::Parse(const ConfigurationJson& json, Configuration& configuration) {
    // Clears whatever an earlier parse left, also when this one fails.
    configuration = Configuration{};
    configuration.ApplicationKey = json.app_id;
    if (!ParseTimestamps(json, configuration)) return false;
    if (json.networks && !ParseNetworks(*json.networks, configuration)) return false;

    if (json.content) {
        auto& content = configuration.Content.emplace();
        for (const ContentJson& entry : *json.content) content.push_back(ParseContentEntry(entry));
    }
    // Made even when the record has no metadata, unlike Content, so that Plumix::SetMetadataValue
    // has a list to add to.
    auto& metadata = configuration.Metadata.emplace();
    if (json.meta) {
        for (const MetaJson& pair : *json.meta) metadata.push_back({pair.key.value_or(""), pair.value});
    }
    return true;
}

// Case counts: "Image" is Unknown. So is an absent text, which equals none of the three.
ContentType ConfigurationParser::ParseContentType(const WireText& text) {
    if (text == "image") return ContentType::Image;
    if (text == "gif") return ContentType::Gif;
    if (text == "video") return ContentType::Video;
    return ContentType::Unknown;
}

}  // namespace tallowin
