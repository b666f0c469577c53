// All the light of one frame, in linear colour: the sun, the sky and ambient that follow from it, lamps and rooms.
#pragma once

#include <vector>

#include "engine/scene/color.h"

namespace tallowin {

struct Lighting {
    struct LampLight {
        Vec3 position;
        float range = 0;
        Vec3 color;
        bool indoors = false;
    };

    static Lighting OfScene();
    // Soft light from above and to the left of a camera, with no haze.
    static Lighting Studio(Quat cameraRotation);

    Vec3 toSun = kUp;
    Vec3 sunlight;
    // What falls on a face that looks straight up, and straight down.
    Vec3 skyAmbient;
    Vec3 groundAmbient;
    Vec3 zenith;
    // The sky's lowest band, and what far things fade to.
    Vec3 horizon;
    float hazeDensity = 0;  // Per metre.
    // 0 by day, 1 once it is dark.
    float night = 0;
    std::vector<LampLight> lamps;
    std::vector<Bounds> rooms;
};

}  // namespace tallowin
