// Fetches config.json and reads it into the wire record. When the download fails, it reads the backup in its place.
#pragma once

#include "plumix/configuration_json.h"
#include "plumix/plumix_data_downloader.h"

namespace tallowin {

class ConfigurationDownloader {
public:
    struct DownloadConfigResult {
        bool Success = false;
        tallowin::ConfigurationJson ConfigurationJson;
    };

    static inline Event<const DownloadConfigResult&> OnDownloadConfigCompleted;

    static void Download(std::string_view appKey);
    static void DownloadFromUrl(std::string url);
    static void OnDownloadCompleted(const PlumixDataDownloader::DownloadedData& data);
    // `doBackup` only marks the record: a text that reads as JSON may still fail to parse.
    static bool LoadJson(const std::string& json, ConfigurationJson& configJson, bool doBackup);
};

}  // namespace tallowin
