#include <nlohmann/json.hpp>

#include "engine/assets/image_file.h"
#include "platform/fatal_error.h"
#include "platform/files.h"
#include "playtest/robot.h"
#include "playtest/scenarios.h"
#include "playtest/widget_sampler.h"

namespace tallowin {
namespace {

// Long enough for a view to open and the head to stop bobbing.
constexpr double kSettleTime = 0.6;

// Where to stand and what to look at, each as an offset from a named place.
struct Sight {
    const char* name;
    const char* place;
    Vec3 standAt;
    Vec3 lookAt;
};

const Sight kSights[] = {
    {"store_front", "player_spawn", {0, 0, 0}, {0.6f, 2.2f, 9}},
    {"neighbour", "person_farmer", {0.9f, 0, -2.2f}, {0, 1.2f, 0}},
    {"store_inside", "door", {0, 0, 1.6f}, {0.8f, 1.3f, 9}},
    {"checkout", "checkout_spot", {-3.2f, 0, 1.8f}, {0, 1, 0}},
    {"desk", "desk_spot", {2.2f, 0, 2.8f}, {0, 1.1f, 0}},
    {"gym_corner", "gym_corner", {5.5f, 0, 1.5f}, {0, 1.5f, 0}},
    {"delivery_bay", "delivery_bay", {-2, 0, -5}, {0, 1.5f, 2}},
    {"workshop_plot", "workshop_plot", {-8, 0, -13}, {0, 1.2f, 0}},
    {"street", "road_centre", {16, 0, -2}, {-8, 2, 11}},
    {"gas_station_plot", "gas_station_plot", {3, 0, 14}, {0, 1.2f, 0}},
    {"parking_area", "parking_area", {11, 0, -2}, {0, 1, 0}},
    {"stable_plot", "stable_plot", {9, 0, -10}, {0, 1.2f, 0}},
};

class Photographer {
public:
    Photographer(Session& session, std::filesystem::path folder) : session(session), folder(std::move(folder)) {
        PrepareDataFolder(this->folder);
    }

    void Shoot(std::string_view name) {
        session.Wait(kSettleTime);
        const std::filesystem::path file = folder / fmt::format("{:02}_{}.png", ++count, name);
        if (!WriteFileAtomically(file, EncodePng(session.Capture())))
            throw FatalError("cannot write {}", file.string());
    }

    int count = 0;

private:
    Session& session;
    std::filesystem::path folder;
};

}  // namespace

void PlayGallery(Session& session, const std::filesystem::path& shotFolder, Json& report) {
    Photographer photographer(session, shotFolder);
    Robot robot(session);
    for (const Sight& sight : kSights) {
        const Vec3 place = Robot::Place(sight.place).Position();
        robot.WalkTo(place + sight.standAt);
        robot.LookAt(place + sight.lookAt);
        photographer.Shoot(sight.name);
    }

    // These two are not the game's: they show off the widget kit and the scripts it can write.
    for (const auto& [name, build] :
         {std::pair{"widgets", &BuildWidgetSampler}, std::pair{"texts", &BuildTextSampler}}) {
        SceneObject& sampler = build();
        photographer.Shoot(name);
        sampler.Destroy();
    }
    report["pictures"] = photographer.count;
}

}  // namespace tallowin
