// Brings the content cache in line with the configuration: drops what is no longer listed, and fetches what is new or
// has changed.
#pragma once

#include "plumix/content/content_downloader.h"
#include "plumix/content/local_content.h"

namespace tallowin {

class ContentManager final : public Referable {
public:
    explicit ContentManager(ContentList content);

    // When every download has ended, well or badly. Within Process when there is nothing to fetch.
    Event<> OnContentDownloaded;
    bool IsReady = false;

    void Process();
    bool GetAsset(std::string_view id, ContentAsset& asset) const { return _localContent.GetAsset(id, asset); }
    std::vector<ContentAsset> GetAllAssets() const { return _localContent.GetAllAssets(); }

private:
    // Returns the entries whose files are missing or out of date.
    std::vector<ContentEntry> RefreshCache();
    void Fetch(const std::vector<ContentEntry>& entries);
    void OnAssetDownloadCompleted(const ContentAsset& asset, bool success);

    ContentList _content;
    ContentDownloader _downloader;
    LocalContent _localContent;
    std::size_t _assetsToDownloadCount = 0;
};

}  // namespace tallowin
