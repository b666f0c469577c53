// Takes one feature's pictures for the gallery, in a new game of its own that has just been started.
#pragma once

#include <filesystem>
#include <string>

#include "playtest/robot.h"

namespace tallowin {

// Where to stand and what to look at, each as an offset from a named place.
struct Sight {
    const char* name;
    const char* place;
    Vec3 standAt;
    Vec3 lookAt;
};

class Photographer {
public:
    Photographer(Session& session, std::filesystem::path folder, std::string feature);

    // Waits for things to settle first. The file is FEATURE_NUMBER_NAME.png.
    void Shoot(std::string_view name);
    // For what would be gone by then.
    void ShootNow(std::string_view name);
    // Walks there and turns first.
    void Shoot(const Sight& sight);
    int Count() const { return count; }

    Session& session;
    Robot robot{session};

private:
    std::filesystem::path folder;
    std::string feature;
    int count = 0;
};

}  // namespace tallowin
