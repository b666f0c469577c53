// One cross-promotion offer. How often it may still be shown is kept in the preferences, and starts afresh when the
// offer's file or metadata is renewed.
#pragma once

#include <memory>

#include "engine/scene/event.h"
#include "plumix/content/content_asset.h"

namespace tallowin {

class Texture;

class CrossPromoData {
public:
    explicit CrossPromoData(ContentAsset asset);

    // What the counter of a new one for this asset would read, without writing anything down.
    static int ShowCounterFor(const ContentAsset& asset);

    ContentAsset VideoAsset;
    std::shared_ptr<Texture> StaticFrame;

    const std::string& PrefId() const { return VideoAsset.Id; }
    int ShowCounter() const;
    void SetShowCounter(int value);
    // Of the asset that the counter was started for.
    std::int64_t FileTimestamp() const;
    std::int64_t MetaTimestamp() const;
};

struct CrossPromoGif {
    struct Frame {
        std::shared_ptr<tallowin::Texture> Texture;
        float Duration = 0;
    };

    int Width = 0;
    int Height = 0;
    std::vector<Frame> Frames;
};

// Null unless the asset is an image of a sane size that decodes.
std::shared_ptr<Texture> ExtractTexture(const ContentAsset& asset);

class CrossPromoDataParser {
public:
    // With null for an image that does not decode.
    Event<std::shared_ptr<CrossPromoData>> OnFinishedParsing;

    // Answers only for a video or an image.
    void Parse(const ContentAsset& asset) const;
};

}  // namespace tallowin
