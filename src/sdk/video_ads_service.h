// The video-ads service: it loads and shows the ads of named placements and reports to listeners, each of which must
// outlive its request.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/service.h"

namespace tallowin {

enum class ShowCompletionState { Skipped, Completed, Unknown };

// Facts about the player, such as consent, under one category.
struct VideoAdsMetaData {
    using Value = std::variant<std::string, bool>;

    std::string category;
    std::map<std::string, Value> values;

    bool operator==(const VideoAdsMetaData&) const = default;
};

struct VideoAdsError {
    std::string code;
    std::string message;
};

class VideoAdsInitializationListener {
public:
    virtual ~VideoAdsInitializationListener() = default;

    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(const VideoAdsError& error) = 0;
};

class VideoAdsLoadListener {
public:
    virtual ~VideoAdsLoadListener() = default;

    virtual void OnAdLoaded(const std::string& placement) = 0;
    virtual void OnAdFailedToLoad(const std::string& placement, const VideoAdsError& error) = 0;
};

class VideoAdsShowListener {
public:
    virtual ~VideoAdsShowListener() = default;

    virtual void OnShowFailure(const std::string& placement, const VideoAdsError& error) = 0;
    virtual void OnShowStart(const std::string& placement) = 0;
    virtual void OnShowClick(const std::string& placement) = 0;
    virtual void OnShowComplete(const std::string& placement, ShowCompletionState state) = 0;
};

class VideoAdsService : public Service<VideoAdsService> {
public:
    virtual ~VideoAdsService() = default;

    virtual void Initialize(const std::string& gameId, bool testMode, VideoAdsInitializationListener& listener) = 0;
    virtual void Load(const std::string& placement, VideoAdsLoadListener& listener) = 0;
    virtual void Show(const std::string& placement, VideoAdsShowListener& listener) = 0;
    virtual bool IsShowing() const = 0;
    // May come before Initialize.
    virtual void SetMetaData(const VideoAdsMetaData& metaData) = 0;
};

}  // namespace tallowin
