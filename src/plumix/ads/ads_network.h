// What an adapter to an ad service can do. A show that returns false has called neither callback; one that returns
// true calls exactly one of them later.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace tallowin {

enum class AdsUnits { Interstitial, Rewarded, Banner };

// May be empty.
using AdCallback = std::function<void()>;

// The two callbacks of the ad that is showing.
struct AdCallbacks {
    // Clears both before it calls one, so that neither comes twice and the one called may start the next ad.
    void Settle(bool completed) {
        const AdCallbacks held = std::exchange(*this, {});
        if (const AdCallback& callback = completed ? held.OnCompleted : held.OnFailed) callback();
    }

    AdCallback OnCompleted;
    AdCallback OnFailed;
};

// How a manager turns a request down.
inline bool RefuseAd(const AdCallback& onFailed) {
    if (onFailed) onFailed();
    return false;
}

class IAdsNetwork {
public:
    virtual ~IAdsNetwork() = default;

    // What the adapter is registered and looked up by.
    virtual std::string_view ClassName() const = 0;
    virtual void Initialize() = 0;
};

class IHasInterstitial : public virtual IAdsNetwork {
public:
    virtual bool ShowInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed) = 0;
    virtual void PreloadInterstitial() = 0;
    virtual bool HasInterstitial() const = 0;
};

class IHasRewardedVideo : public virtual IAdsNetwork {
public:
    virtual bool ShowRewardedVideo(const AdCallback& onComplete, const AdCallback& onFailed) = 0;
    virtual void PreloadRewardedVideos() = 0;
    virtual bool HasRewardedVideo() const = 0;
};

class IHasBanner : public virtual IAdsNetwork {
public:
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace tallowin
