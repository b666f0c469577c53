/*
 * Turns what the session shows into numbered PNG files. Both forms of Shoot end in ShootNow, which
 * alone raises the count and writes the file.
 */
#include "playtest/gallery/photographer.h"

#include "engine/assets/image_file.h"
#include "platform/fatal_error.h"
#include "platform/files.h"

namespace tallowin {
namespace {

// Long enough for a view to open and the head to stop bobbing.
constexpr double kSettleTime = 0.6;

}  // namespace

Photographer::Photographer(Session& session, std::filesystem::path folder, std::string feature)
    : session(session), folder(std::move(folder)), feature(std::move(feature)) {
    // The parameter of the same name has been moved from by now, so the member has to be named
    // through this.
    PrepareDataFolder(this->folder);
}

void Photographer::Shoot(std::string_view name) {
    session.Wait(kSettleTime);
    ShootNow(name);
}

void Photographer::ShootNow(std::string_view name) {
    // Raised before use, so numbers start at 01, as in gym_01_corner.png.
    const std::filesystem::path file = folder / fmt::format("{}_{:02}_{}.png", feature, ++count, name);
    if (!WriteFileAtomically(file, EncodePng(session.Capture()))) throw FatalError("cannot write {}", file.string());
}

void Photographer::Shoot(const Sight& sight) {
    const Vec3 place = Robot::Place(sight.place).Position();
    robot.WalkTo(place + sight.standAt);
    robot.LookAt(place + sight.lookAt);
    Shoot(sight.name);
}

}  // namespace tallowin
