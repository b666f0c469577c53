/*
 * Keeps each offer's remaining shows in the preferences, beside the file and metadata stamps that
 * the count belongs to, all under keys that end in the asset's id. Constructing a CrossPromoData
 * may write there, while ShowCounterFor only reads. The parser builds such an offer from an asset
 * and hands it on through its event.
 */
#include "plumix/content/cross_promo_data.h"

#include "engine/assets/image_file.h"
#include "platform/fatal_error.h"
#include "platform/preferences.h"
#include "plumix/logger.h"
#include "plumix/number_text.h"

namespace tallowin {
namespace {

constexpr const char* kShowCounterPrefix = "ShowCounter_";
constexpr const char* kFileStampPrefix = "FileTimestamp_";
constexpr const char* kMetaStampPrefix = "MetaTimestamp_";

// A text that is no number reads as 0, which StampHolds takes for no stamp.
std::int64_t StoredStamp(const std::string& key) {
    return TryParseNumber<std::int64_t>(Preferences::Get().GetString(key)).value_or(0);
}

// A stored 5 holds for a current 5 or 4, but not for 6.
bool StampHolds(std::int64_t stored, std::int64_t current) {
    return stored != 0 && stored >= current;
}

// Whether the counter was started for this version of the asset, or one after it.
bool CounterHolds(const ContentAsset& asset) {
    return StampHolds(StoredStamp(kFileStampPrefix + asset.Id), asset.FileTimestamp) &&
           StampHolds(StoredStamp(kMetaStampPrefix + asset.Id), asset.MetaTimestamp);
}

}  // namespace

CrossPromoData::CrossPromoData(ContentAsset asset) : VideoAsset(std::move(asset)) {
    if (CounterHolds(VideoAsset)) return;
    // The counter goes in before the stamps. If the run ends in between, the stamps do not hold
    // yet and the next construction starts the counter again.
    SetShowCounter(VideoAsset.ShowLimit);
    Preferences::Get().SetString(kFileStampPrefix + PrefId(), fmt::to_string(VideoAsset.FileTimestamp));
    Preferences::Get().SetString(kMetaStampPrefix + PrefId(), fmt::to_string(VideoAsset.MetaTimestamp));
}

int CrossPromoData::ShowCounterFor(const ContentAsset& asset) {
    // Until the stamps hold, the stored counter belongs to an older version or to none, so the
    // asset's own limit answers.
    return CounterHolds(asset) ? Preferences::Get().GetInt(kShowCounterPrefix + asset.Id) : asset.ShowLimit;
}

int CrossPromoData::ShowCounter() const {
    return Preferences::Get().GetInt(kShowCounterPrefix + PrefId());
}

void CrossPromoData::SetShowCounter(int value) {
    Preferences::Get().SetInt(kShowCounterPrefix + PrefId(), value);
}

std::int64_t CrossPromoData::FileTimestamp() const {
    return StoredStamp(kFileStampPrefix + PrefId());
}

std::int64_t CrossPromoData::MetaTimestamp() const {
    return StoredStamp(kMetaStampPrefix + PrefId());
}

std::shared_ptr<Texture> ExtractTexture(const ContentAsset& asset) {
    if (asset.Type != ContentType::Image || !asset.Bytes) return nullptr;
    try {
        return std::make_shared<Texture>(DecodeImage(*asset.Bytes));
    } catch (const FatalError&) {
        // Fatal for a picture that the game ships with; one from a server is merely done without.
        return nullptr;
    }
}

void CrossPromoDataParser::Parse(const ContentAsset& asset) const {
    if (asset.Type != ContentType::Video && asset.Type != ContentType::Image) return;
    std::shared_ptr<Texture> frame = ExtractTexture(asset);
    // A video has no frame here and passes; only an image needs one. The test comes before the
    // offer is made, so that a broken picture writes no counter.
    if (asset.Type == ContentType::Image && !frame) {
        Logger::Error("Couldn't extract a texture from asset");
        return OnFinishedParsing.Raise(nullptr);
    }
    const auto data = std::make_shared<CrossPromoData>(asset);
    data->StaticFrame = std::move(frame);
    OnFinishedParsing.Raise(data);
}

}  // namespace tallowin
