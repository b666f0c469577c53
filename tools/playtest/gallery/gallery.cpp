#include <nlohmann/json.hpp>

#include "playtest/gallery/features.h"
#include "playtest/scenarios.h"

namespace tallowin {
namespace {

struct GalleryFeature {
    const char* name;
    void (*shoot)(Photographer&);
};

const GalleryFeature kFeatures[] = {
    {"first_run", ShootFirstRun},     {"places", ShootPlaces},     {"store", ShootStore},
    {"computer", ShootComputer},      {"boxes", ShootBoxes},       {"day", ShootDay},
    {"screens", ShootScreens},        {"shoppers", ShootShoppers}, {"checkout", ShootCheckout},
    {"publishing", ShootPublishing},  {"vehicles", ShootVehicles}, {"services", ShootServices},
    {"stable", ShootStable},          {"grooming", ShootGrooming}, {"samplers", ShootSamplers},
    {"workshop", ShootWorkshop},      {"tutorial", ShootTutorial}, {"gym", ShootGym},
    {"gas_station", ShootGasStation},
};

}  // namespace

std::vector<std::string> GalleryFeatures() {
    std::vector<std::string> names;
    for (const GalleryFeature& feature : kFeatures) names.emplace_back(feature.name);
    return names;
}

void PlayGallery(Session& session, const std::filesystem::path& shotFolder, std::string_view only, Json& report) {
    int pictures = 0;
    for (const GalleryFeature& feature : kFeatures) {
        if (!only.empty() && only != feature.name) continue;
        session.StartScratchGame();
        Photographer photographer(session, shotFolder, feature.name);
        feature.shoot(photographer);
        pictures += photographer.Count();
    }
    report["pictures"] = pictures;
}

}  // namespace tallowin
