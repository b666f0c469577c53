/*
 * Holds the cached assets in memory, reads them from the data folder once at construction, and
 * writes the whole list back through Save. SaveTogether holds those writes back while a batch of
 * changes runs. SaveAsset checks the total size before it touches the list.
 */
#include "plumix/content/local_content.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/folders.h"
#include "plumix/content/content_downloader.h"
#include "plumix/logger.h"
#include "plumix/plumix_settings.h"

namespace tallowin {
namespace {

// 16 << 20 is 16,777,216 bytes. Only the files' bytes count towards it, not the texts around them.
constexpr std::size_t kMostCachedBytes = 16 << 20;

std::size_t ByteCountOf(const ContentAsset& asset) {
    return asset.Bytes ? asset.Bytes->size() : 0;
}

void LogAsset(const ContentAsset& asset) {
    // Indexed by the type's number, so the names must follow the order of ContentType, with one
    // for each value.
    constexpr const char* kTypeNames[] = {"Unknown", "Image", "Gif", "Video"};
    Logger::Info("Asset id: {}", asset.Id);
    Logger::Info("Asset type: {}", kTypeNames[static_cast<int>(asset.Type)]);
    Logger::Info("Asset file path: {}", asset.FilePath);
    Logger::Info("Asset bytes count: {}", ByteCountOf(asset));
    Logger::Info("Asset timestamp: {}", asset.FileTimestamp);
    Logger::Info("Asset target url: {}", asset.TargetUrl);
    Logger::Info("Asset show limit: {}", asset.ShowLimit);
}

}  // namespace

LocalContent::LocalContent() : file(Folders::Get().data / PlumixSettings::LocalAssetsFileName) {
    // Needs the path, which the initializer list has set by now.
    LoadLocalFiles();
    for (const ContentAsset& asset : _assets) LogAsset(asset);
}

void LocalContent::LoadLocalFiles() {
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) return;
    try {
        // Decoded into a list of its own, so a file that turns out damaged halfway leaves the
        // cache empty and not half filled.
        auto assets = DecodeContentAssets(*bytes);
        if (!assets) return Logger::Error("Couldn't load assets from {}", file.string());
        _assets = std::move(*assets);
        Logger::Info("Loaded {0} assets from {1}", _assets.size(), file.string());
    } catch (const std::invalid_argument& error) {
        Logger::Error("Couldn't deserialize local content: {}", error.what());
    }
}

// The pointer leads into the list and is good only until the next change to it.
const ContentAsset* LocalContent::Find(std::string_view id) const {
    const auto found = std::ranges::find(_assets, id, &ContentAsset::Id);
    return found == _assets.end() ? nullptr : &*found;
}

bool LocalContent::GetAsset(std::string_view id, ContentAsset& asset) const {
    const ContentAsset* found = Find(id);
    if (!found) Logger::Error("Couldn't find an asset: {}", id);
    asset = found ? *found : ContentAsset{};
    return found != nullptr;
}

void LocalContent::UpdateAssetsExistance(const ContentList& content) {
    std::erase_if(_assets, [&](const ContentAsset& asset) {
        // No list at all drops everything. That test has to come first, since an empty optional
        // must not be dereferenced.
        return !content || std::ranges::count(*content, asset.Id, &ContentEntry::Name) == 0;
    });
    Save();
}

// Rebuilds the asset from the entry around the bytes it already has. The file stamp is taken over
// as well, so call this only when the file itself needs no fetching.
void LocalContent::UpdateAssetMetadata(const ContentEntry& entry) {
    const auto found = std::ranges::find(_assets, entry.Name, &ContentAsset::Id);
    if (found == _assets.end()) return;
    *found = ContentDownloader::CreateContentAsset(entry, std::move(found->Bytes));
    Save();
}

void LocalContent::SaveAsset(const ContentAsset& asset) {
    Logger::Info("Saving: {}", asset.Id);
    // A refusal leaves an older version of the asset in place.
    if (!HasRoomFor(asset)) return Logger::Error("The content cache has no room for {}", asset.Id);

    const auto found = std::ranges::find(_assets, asset.Id, &ContentAsset::Id);
    if (found == _assets.end()) {
        _assets.push_back(asset);
    } else {
        *found = asset;
    }
    Save();
}

bool LocalContent::HasRoomFor(const ContentAsset& asset) const {
    std::size_t total = ByteCountOf(asset);
    for (const ContentAsset& other : _assets) {
        // The old version is left out, as the new one replaces it. With 4 MiB of others and 10 MiB
        // under this id, a new 12 MiB makes 16 and just fits.
        if (other.Id != asset.Id) total += ByteCountOf(other);
    }
    return total <= kMostCachedBytes;
}

void LocalContent::Save() {
    if (!gathering) WriteFileAtomically(file, EncodeContentAssets(_assets));
}

// Writes once at the end, even if nothing changed. Calls must not nest: the inner one would clear
// the flag for the rest of the outer one.
void LocalContent::SaveTogether(const std::function<void()>& changes) {
    gathering = true;
    changes();
    gathering = false;
    Save();
}

}  // namespace tallowin
