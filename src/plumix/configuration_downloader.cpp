/*
 * Requests the configuration text, falls back to the saved one when the download brings nothing,
 * and raises one event with the outcome. The listener is subscribed for a single download and
 * removed after the event. A failed read raises the event too, with Success false.
 */
#include "plumix/configuration_downloader.h"

#include "plumix/configuration_backup.h"
#include "plumix/logger.h"
#include "plumix/plumix.h"
#include "sdk/remembered.h"

namespace tallowin {
namespace {

constexpr const char* kConfigDataId = "_plumix_config";

// Owns the subscription to the downloader.
struct ConfigListener final : Component {};

}  // namespace

void ConfigurationDownloader::Download(std::string_view appKey) {
    // Comes before the address is built from the key, so that the logger knows the key before the
    // download starts.
    Logger::Conceal(std::string(appKey));
    DownloadFromUrl(PlumixSettings::ConfigUrlTemplate(appKey));
}

void ConfigurationDownloader::DownloadFromUrl(std::string url) {
    PlumixDataDownloader& downloader = Plumix::DataDownloader();
    // Subscribes before the download starts, so that a completion cannot come too early to be
    // heard.
    downloader.OnDataDownloadCompleted.Subscribe(Remembered<ConfigListener>(), OnDownloadCompleted);
    downloader.Download(kConfigDataId, std::move(url), PlumixSettings::kLargestConfig);
}

void ConfigurationDownloader::OnDownloadCompleted(const PlumixDataDownloader::DownloadedData& data) {
    // The downloader is shared, and completions of other downloads arrive here as well.
    if (data.DataId != kConfigDataId) return;
    const bool downloaded = data.Success && data.Data && !data.Data->empty();
    if (!downloaded) Logger::Info("Couldn't download config file, trying to reach a backup");
    const std::string json = downloaded ? *data.Data : ConfigurationBackup::GetLastSavedConfig();

    DownloadConfigResult result;
    // Only a fresh text is marked for backup; one that came from the backup is already stored.
    result.Success = LoadJson(json, result.ConfigurationJson, /*doBackup=*/downloaded);
    OnDownloadConfigCompleted.Raise(result);
    Plumix::DataDownloader().OnDataDownloadCompleted.Unsubscribe(Remembered<ConfigListener>());
}

// On failure configJson keeps its old content, since Read throws before the assignment.
bool ConfigurationDownloader::LoadJson(const std::string& json, ConfigurationJson& configJson, bool doBackup) {
    if (json.empty()) return false;
    try {
        configJson = ConfigurationJson::Read(json);
    } catch (const std::invalid_argument& error) {
        Logger::Error("{}", error.what());
        return false;
    }
    if (doBackup) configJson.textToBackUp = json;
    return true;
}

}  // namespace tallowin
