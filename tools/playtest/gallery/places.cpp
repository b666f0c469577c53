// A walk round the lot by day.
#include "playtest/first_run.h"
#include "playtest/gallery/features.h"

namespace tallowin {
namespace {

// The offsets are added to a place's position and take no account of its rotation, so they run
// along the world's axes. Zero, as in the first row, means standing on the place itself.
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

}  // namespace

// All the sights share one game, and each walk sets out from where the last one ended.
void ShootPlaces(Photographer& photographer) {
    GetIntoGame(photographer.robot);
    for (const Sight& sight : kSights) photographer.Shoot(sight);
}

}  // namespace tallowin
