/*
 * Implements the choosing of the next network from a list sorted by weight or by a weighted draw.
 * Initialize comes first and sets up the state that Next reads. The stacked behaviours keep the
 * sorted list untouched and take networks off a working copy, which is refilled as soon as it runs
 * empty, so its last element can be read at any time.
 */
#include "plumix/ads/ads_show_behaviours.h"

#include <algorithm>
#include <utility>

#include "plumix/plumix.h"
#include "plumix/plumix_settings.h"

namespace tallowin {
namespace {

// Equal weights keep the order of the configuration: A 1, B 5, C 5 becomes B, C, A.
std::vector<AdsNetworkInfo> HeaviestFirst(std::vector<AdsNetworkInfo> networks) {
    std::ranges::stable_sort(networks, std::greater{}, &AdsNetworkInfo::Weight);
    return networks;
}

}  // namespace

void AdsShowBehaviourRandom::Initialize(const std::vector<AdsNetworkInfo>& networks) {
    _randomPicker = RandomWeightedPicker<AdsNetworkInfo>(networks);
}

void AdsShowBehaviourWeightIsPriority::Initialize(const std::vector<AdsNetworkInfo>& networks) {
    _networks = HeaviestFirst(networks);
    _currentIndex = 0;
}

std::optional<AdsNetworkInfo> AdsShowBehaviourWeightIsPriority::Next() {
    // Returns the network at the old index and stores the next one. Three networks give 0, 1, 2,
    // 0; an empty list would divide by zero.
    return _networks[std::exchange(_currentIndex, (_currentIndex + 1) % _networks.size())];
}

void StackedAdsShowBehaviour::Initialize(const std::vector<AdsNetworkInfo>& networks) {
    _networks = HeaviestFirst(networks);
    Rebuild();
}

void StackedAdsShowBehaviour::Rebuild() {
    _networksStacks = _networks;
    StackUpdated();
}

void StackedAdsShowBehaviour::Pop() {
    _networksStacks.pop_back();
    if (_networksStacks.empty()) return Rebuild();
    StackUpdated();
}

// With B (count 2) heavier than C (count 1), the calls give C, B, B, C and so on. A reported
// failure also pops, which drops whatever was left of the count.
std::optional<AdsNetworkInfo> AdsShowBehaviourWeightIsPriorityAndSpecified::Next() {
    for (std::size_t popped = 0; _currentNetworkLeft < 1; ++popped) {
        // Once round the stack: no network has a positive count.
        if (popped == _networks.size()) return std::nullopt;
        Pop();
    }
    --_currentNetworkLeft;
    return _networksStacks.back();
}

// A network without a setting gets one turn; a count of zero or less makes Next skip it.
void AdsShowBehaviourWeightIsPriorityAndSpecified::StackUpdated() {
    const std::string& name = _networksStacks.back().NetworkName;
    _currentNetworkLeft = Plumix::HasMetadataKey(name) ? Plumix::GetMetadataValue(name, 0) : 1;
}

std::unique_ptr<IAdsShowBehaviour> AdsShowBehaviourFactory::Create() {
    // Any value other than 1 to 3 falls to the weighted draw.
    switch (Plumix::GetMetadataValue(PlumixSettings::AdsBehaviourKey, 0)) {
        case 1: return std::make_unique<AdsShowBehaviourWeightIsPriority>();
        case 2: return std::make_unique<AdsShowBehaviourWeightIsPriorityAndSpecified>();
        case 3: return std::make_unique<AdsShowBehaviourWeightIsPriorityAndForce>();
        default: return std::make_unique<AdsShowBehaviourRandom>();
    }
}

}  // namespace tallowin
