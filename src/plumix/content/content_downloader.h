// Turns content entries into assets, by fetching their files. A video is only listed, never fetched.
#pragma once

#include "plumix/content/content_asset.h"
#include "plumix/plumix_data_downloader.h"

namespace tallowin {

class ContentDownloader final : public Referable {
public:
    ContentDownloader();

    // With the asset and whether it arrived.
    Event<const ContentAsset&, bool> OnAssetDownloadCompleted;

    void DownloadAsset(const ContentEntry& entry);
    static ContentAsset CreateContentAsset(const ContentEntry& entry, std::optional<std::string> data);

private:
    void OnDownloadResult(const PlumixDataDownloader::DownloadedData& result);

    std::vector<ContentEntry> _downloadingContent;
};

}  // namespace tallowin
