// The cache of content files: a list in memory, and one file in the data folder that is written whole after a change.
// A write that fails is logged, and the list in memory serves for the run.
#pragma once

#include <filesystem>
#include <functional>

#include "plumix/content/content_asset.h"

namespace tallowin {

class LocalContent {
public:
    LocalContent();

    const ContentAsset* Find(std::string_view id) const;
    // Logs a miss, and clears the asset.
    bool GetAsset(std::string_view id, ContentAsset& asset) const;
    std::vector<ContentAsset> GetAllAssets() const { return _assets; }

    // Drops whatever is not in the list.
    void UpdateAssetsExistance(const ContentList& content);
    void UpdateAssetMetadata(const ContentEntry& entry);
    // Refuses an asset for which the cache has no room.
    void SaveAsset(const ContentAsset& asset);
    void Save();
    // One write for all of these changes, so that a long list does not hold up the frame.
    void SaveTogether(const std::function<void()>& changes);

private:
    void LoadLocalFiles();
    bool HasRoomFor(const ContentAsset& asset) const;

    std::filesystem::path file;
    std::vector<ContentAsset> _assets;
    bool gathering = false;
};

}  // namespace tallowin
