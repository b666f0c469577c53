/*
 * Compares the configured entries with the cache, then fetches what is wanted and counts the
 * answers down to the final event. Subscribe before Process, which may raise that event itself.
 */
#include "plumix/content/content_manager.h"

#include "plumix/logger.h"

namespace tallowin {

ContentManager::ContentManager(ContentList content) : _content(std::move(content)) {
    OnContentDownloaded.Subscribe(*this, [this] { IsReady = true; });
}

void ContentManager::Process() {
    // Gathers the changes made within this call into one write; a download that ends later is
    // saved on its own.
    _localContent.SaveTogether([this] { Fetch(RefreshCache()); });
}

std::vector<ContentEntry> ContentManager::RefreshCache() {
    _localContent.UpdateAssetsExistance(_content);
    if (!_content) return {};

    std::vector<ContentEntry> wanted;
    for (const ContentEntry& entry : *_content) {
        const ContentAsset* cached = _localContent.Find(entry.Name);
        // With file stamp 5 in the cache, a listed 6 means a new fetch. At 5 again, a newer
        // metadata stamp only rewrites the fields around the cached bytes.
        if (!cached || entry.FileTimestamp > cached->FileTimestamp) {
            wanted.push_back(entry);
        } else if (entry.MetaTimestamp > cached->MetaTimestamp) {
            _localContent.UpdateAssetMetadata(entry);
        }
    }
    return wanted;
}

void ContentManager::Fetch(const std::vector<ContentEntry>& entries) {
    if (entries.empty()) return OnContentDownloaded.Raise();

    // The full count must stand before the first request: a video completes inside DownloadAsset,
    // and a count still growing could reach zero too early.
    _assetsToDownloadCount = entries.size();
    Logger::Info("Downloading {}", entries.size());
    _downloader.OnAssetDownloadCompleted.Subscribe(*this, &ContentManager::OnAssetDownloadCompleted);
    for (const ContentEntry& entry : entries) _downloader.DownloadAsset(entry);
}

void ContentManager::OnAssetDownloadCompleted(const ContentAsset& asset, bool success) {
    if (success) _localContent.SaveAsset(asset);
    // Failures count too, or one lost file would hold the event back.
    if (--_assetsToDownloadCount == 0) OnContentDownloaded.Raise();
}

}  // namespace tallowin
