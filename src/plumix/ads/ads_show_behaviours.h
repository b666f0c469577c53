// The four ways of choosing which network of an ad type is tried next. The remote setting "show_type" picks one.
#pragma once

#include <memory>

#include "plumix/configuration.h"
#include "plumix/random_weighted_picker.h"

namespace tallowin {

class IAdsShowBehaviour {
public:
    virtual ~IAdsShowBehaviour() = default;

    // With one network at least.
    virtual void Initialize(const std::vector<AdsNetworkInfo>& networks) = 0;
    // Both are ignored unless the behaviour says otherwise.
    virtual void ReportNetworkSuccess(const AdsNetworkInfo& /*network*/) {}
    virtual void ReportNetworkFail(const AdsNetworkInfo& /*network*/) {}
    // None when it cannot choose.
    virtual std::optional<AdsNetworkInfo> Next() = 0;
};

// A weighted draw each time.
class AdsShowBehaviourRandom final : public IAdsShowBehaviour {
public:
    void Initialize(const std::vector<AdsNetworkInfo>& networks) override;
    std::optional<AdsNetworkInfo> Next() override { return _randomPicker.Next(); }

private:
    RandomWeightedPicker<AdsNetworkInfo> _randomPicker;
};

// Each in turn, the heaviest first.
class AdsShowBehaviourWeightIsPriority final : public IAdsShowBehaviour {
public:
    void Initialize(const std::vector<AdsNetworkInfo>& networks) override;
    std::optional<AdsNetworkInfo> Next() override;

private:
    std::vector<AdsNetworkInfo> _networks;
    std::size_t _currentIndex = 0;
};

// Serves from a stack with the lightest network on top. A failure pops it, and an empty stack is filled again.
class StackedAdsShowBehaviour : public IAdsShowBehaviour {
public:
    void Initialize(const std::vector<AdsNetworkInfo>& networks) override;
    void ReportNetworkFail(const AdsNetworkInfo& /*network*/) override { Pop(); }

protected:
    void Rebuild();
    void Pop();
    // Another network is on top.
    virtual void StackUpdated() {}

    std::vector<AdsNetworkInfo> _networks;
    std::vector<AdsNetworkInfo> _networksStacks;
};

// Each network as many times in a row as the remote setting of its name says.
class AdsShowBehaviourWeightIsPriorityAndSpecified final : public StackedAdsShowBehaviour {
public:
    std::optional<AdsNetworkInfo> Next() override;

private:
    void StackUpdated() override;

    int _currentNetworkLeft = 0;
};

// The same network until it fails; a success starts over.
class AdsShowBehaviourWeightIsPriorityAndForce final : public StackedAdsShowBehaviour {
public:
    void ReportNetworkSuccess(const AdsNetworkInfo& /*network*/) override { Rebuild(); }
    std::optional<AdsNetworkInfo> Next() override { return _networksStacks.back(); }
};

struct AdsShowBehaviourFactory {
    static std::unique_ptr<IAdsShowBehaviour> Create();
};

}  // namespace tallowin
