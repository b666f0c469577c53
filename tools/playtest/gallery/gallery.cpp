/*
 * Runs the gallery's chapters in table order and reports how many pictures they took. Each chapter
 * starts from a scratch game and gets a photographer of its own, so its picture numbers begin
 * again at 1. By day a stuck chapter ends the run at once, while at night its name is kept and the
 * run fails only after the rest have had their turn.
 */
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
    std::vector<std::string> stuckAtNight;
    for (const GalleryFeature& feature : kFeatures) {
        // An empty filter lets every chapter through, and a name that matches none leaves the
        // count at 0.
        if (!only.empty() && only != feature.name) continue;
        session.StartScratchGame();
        Photographer photographer(session, shotFolder, feature.name);
        try {
            feature.shoot(photographer);
        } catch (const Stuck& stuck) {
            // What cannot be played after dark still leaves the rest of the gallery worth taking; it is named at the
            // end all the same.
            if (!session.playsAtNight) throw;
            fmt::print(stderr, "playtest: {} by night: {}\n", feature.name, stuck.what());
            stuckAtNight.emplace_back(feature.name);
        }
        // Reached after a chapter stuck at night as well, so the pictures it took before that
        // still count.
        pictures += photographer.Count();
    }
    // Filled in before the throw below, so the caller has the count even from a failed run.
    report["pictures"] = pictures;
    if (!stuckAtNight.empty()) {
        report["stuck_at_night"] = stuckAtNight;
        throw Stuck(fmt::format("{} by night", fmt::join(stuckAtNight, ", ")));
    }
}

}  // namespace tallowin
