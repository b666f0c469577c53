/*
 * Sorts the configured networks into groups by type id and answers, for a type, which network
 * comes next. The constructor does all the grouping, and afterwards the groups stay as they are;
 * only the state inside each group's behaviour moves on. Lookups by name end in the same group as
 * lookups by id, and reports of success or failure go to that group's behaviour, which may change
 * its next choice.
 */
#include "plumix/ads/ads_networks_system.h"

#include <algorithm>

#include "plumix/logger.h"

namespace tallowin {

AdsNetworksSystem::AdsNetworksSystem(const std::vector<AdsNetworkInfo>& networks) {
    for (const AdsNetworkInfo& network : networks) {
        const SupportedAdsNetwork supported{network.Id, network.NetworkName};
        // The reference holds only for this pass of the loop: the next GroupFor may grow _groups
        // and move its elements.
        AdsNetworksGroup& group = GroupFor(network);
        group.Networks.push_back(network);
        group.CachedNetworks.push_back(supported);
        // A network may serve several types but is listed here once, under the name it had first.
        // Id 5 under types 1 and 2 gives two groups and a single entry.
        if (std::ranges::count(_supportedAdsNetworks, network.Id, &SupportedAdsNetwork::NetworkId) == 0) {
            _supportedAdsNetworks.push_back(supported);
        }
    }
    // Waits until the groups are complete, because the stacked and in-turn behaviours copy the
    // list and would miss a network added later.
    for (AdsNetworksGroup& group : _groups) {
        group._showBehaviour->Initialize(group.Networks);
        _supportedAdsTypes.push_back({group.TypeId, group.TypeName});
    }
}

// An unknown id and a behaviour that cannot choose end alike: one log line and a network with id
// -1 and an empty name.
AdsNetworksSystem::SupportedAdsNetwork AdsNetworksSystem::NextAdNetworkForType(int adTypeId) {
    const auto group = std::ranges::find(_groups, adTypeId, &AdsNetworksGroup::TypeId);
    if (group != _groups.end()) {
        if (const auto next = group->_showBehaviour->Next()) return {next->Id, next->NetworkName};
    }
    Logger::Error("couldn't find ad type by id.");
    return {};
}

AdsNetworksSystem::SupportedAdsNetwork AdsNetworksSystem::NextAdNetworkForType(std::string_view adTypeName) {
    const AdsNetworksGroup* group = FindGroup(adTypeName);
    return group ? NextAdNetworkForType(group->TypeId) : SupportedAdsNetwork{};
}

// Points into the group itself. It stays valid for the life of this object, since no group is
// added after construction.
const AdsNetworksSystem::NetworkList* AdsNetworksSystem::GetSupportedAdsNetworksForType(std::string_view adTypeName) {
    const AdsNetworksGroup* group = FindGroup(adTypeName);
    return group ? &group->CachedNetworks : nullptr;
}

void AdsNetworksSystem::ReportAdNetworkSuccess(std::string_view adTypeName, std::string_view networkName) {
    Report(adTypeName, networkName, &IAdsShowBehaviour::ReportNetworkSuccess);
}

void AdsNetworksSystem::ReportAdNetworkFail(std::string_view adTypeName, std::string_view networkName) {
    Report(adTypeName, networkName, &IAdsShowBehaviour::ReportNetworkFail);
}

AdsNetworksSystem::AdsNetworksGroup& AdsNetworksSystem::GroupFor(const AdsNetworkInfo& network) {
    const auto found = std::ranges::find(_groups, network.TypeId, &AdsNetworksGroup::TypeId);
    if (found != _groups.end()) return *found;
    // Each group gets a behaviour of its own, so a turn or a failure in one ad type does not move
    // another. The factory reads the remote settings at this moment, so they have to be loaded
    // before the constructor runs.
    _groups.push_back(
        {.TypeId = network.TypeId, .TypeName = network.TypeName, ._showBehaviour = AdsShowBehaviourFactory::Create()});
    return _groups.back();
}

AdsNetworksSystem::AdsNetworksGroup* AdsNetworksSystem::FindGroup(std::string_view adTypeName) {
    const auto found = std::ranges::find(_groups, adTypeName, &AdsNetworksGroup::TypeName);
    if (found != _groups.end()) return &*found;
    Logger::Error("couldn't find ad type by name: {}", adTypeName);
    return nullptr;
}

// The member pointer still calls the override of the group's behaviour. A network name that the
// group lacks is dropped without a log line.
void AdsNetworksSystem::Report(std::string_view adTypeName, std::string_view networkName,
                               void (IAdsShowBehaviour::*report)(const AdsNetworkInfo&)) {
    const AdsNetworksGroup* group = FindGroup(adTypeName);
    if (!group) return;
    const auto network = std::ranges::find(group->Networks, networkName, &AdsNetworkInfo::NetworkName);
    if (network != group->Networks.end()) std::invoke(report, *group->_showBehaviour, *network);
}

}  // namespace tallowin
