// The configured ad networks, in one group for each ad type, and which of a group's networks is to be tried next.
#pragma once

#include <string_view>

#include "plumix/ads/ads_show_behaviours.h"

namespace tallowin {

class AdsNetworksSystem {
public:
    struct SupportedAdsType {
        int TypeId = 0;
        std::string TypeName;
    };
    // As it stands, the answer to a lookup that failed.
    struct SupportedAdsNetwork {
        int NetworkId = -1;
        std::string NetworkName;
    };
    using NetworkList = std::vector<SupportedAdsNetwork>;

    explicit AdsNetworksSystem(const std::vector<AdsNetworkInfo>& networks);

    SupportedAdsNetwork NextAdNetworkForType(int adTypeId);
    SupportedAdsNetwork NextAdNetworkForType(std::string_view adTypeName);
    // Null for an unknown type.
    const NetworkList* GetSupportedAdsNetworksForType(std::string_view adTypeName);
    void ReportAdNetworkSuccess(std::string_view adTypeName, std::string_view networkName);
    void ReportAdNetworkFail(std::string_view adTypeName, std::string_view networkName);

    const std::vector<SupportedAdsType>& SupportedAdsTypes() const { return _supportedAdsTypes; }
    const NetworkList& SupportedAdsNetworks() const { return _supportedAdsNetworks; }

private:
    struct AdsNetworksGroup {
        int TypeId = 0;
        std::string TypeName;
        std::vector<AdsNetworkInfo> Networks;
        std::unique_ptr<IAdsShowBehaviour> _showBehaviour;
        NetworkList CachedNetworks;
    };

    AdsNetworksGroup& GroupFor(const AdsNetworkInfo& network);
    // Logs a miss.
    AdsNetworksGroup* FindGroup(std::string_view adTypeName);
    void Report(std::string_view adTypeName, std::string_view networkName,
                void (IAdsShowBehaviour::*report)(const AdsNetworkInfo&));

    std::vector<AdsNetworksGroup> _groups;
    std::vector<SupportedAdsType> _supportedAdsTypes;
    NetworkList _supportedAdsNetworks;
};

}  // namespace tallowin
