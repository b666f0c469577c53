/*
 * Hands the entries' files to the shared data downloader and turns each answer into an asset. The
 * entry's name is the download's id, by which OnDownloadResult finds the entry again. Listeners
 * must subscribe before calling DownloadAsset, because a video is reported within that call.
 */
#include "plumix/content/content_downloader.h"

#include <algorithm>

#include "plumix/plumix.h"
#include "plumix/plumix_settings.h"

namespace tallowin {

ContentDownloader::ContentDownloader() {
    Plumix::DataDownloader().OnDataDownloadCompleted.Subscribe(*this, &ContentDownloader::OnDownloadResult);
}

void ContentDownloader::DownloadAsset(const ContentEntry& entry) {
    if (entry.Type == ContentType::Video) {
        return OnAssetDownloadCompleted.Raise(CreateContentAsset(entry, std::nullopt), true);
    }
    // Noted before the download starts, so that the answer finds its entry however soon it comes.
    _downloadingContent.push_back(entry);
    const std::string url = Plumix::GetUrlFromFilePath(entry.FilePath);
    Plumix::DataDownloader().Download(entry.Name, url, PlumixSettings::kLargestContentFile);
}

ContentAsset ContentDownloader::CreateContentAsset(const ContentEntry& entry, std::optional<std::string> data) {
    return {.Id = entry.Name,
            .Type = entry.Type,
            .FilePath = entry.FilePath,
            .Bytes = std::move(data),
            .FileTimestamp = entry.FileTimestamp,
            .MetaTimestamp = entry.MetaTimestamp,
            .TargetUrl = entry.Url,
            .ShowLimit = entry.Limit,
            .ValidTo = entry.ValidTo};
}

void ContentDownloader::OnDownloadResult(const PlumixDataDownloader::DownloadedData& result) {
    const auto entry = std::ranges::find(_downloadingContent, result.DataId, &ContentEntry::Name);
    // Somebody else's download is no asset, and must not count as one of ours.
    if (entry == _downloadingContent.end()) return;

    if (!result.Success) {
        Logger::Error("Failed while downloading file");
        // The asset is blank here, so a listener has to look at the flag before using it.
        return OnAssetDownloadCompleted.Raise(ContentAsset{}, false);
    }
    Logger::Info("Downloaded {} bytes", result.Data->size());
    // The fields come from the entry as it was when requested; only the bytes come from the
    // download.
    OnAssetDownloadCompleted.Raise(CreateContentAsset(*entry, result.Data), true);
}

}  // namespace tallowin
