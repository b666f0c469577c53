// Paints the sky's gradient wherever nothing has been drawn.
#pragma once

#include "engine/render/frame/lighting.h"
#include "engine/render/frame/vantage.h"
#include "engine/render/gl/device.h"

namespace tallowin {

class SkyPass {
public:
    explicit SkyPass(Device& device) : device(device) {}

    void Draw(const Vantage& view, const Lighting& lighting);

private:
    Device& device;
};

}  // namespace tallowin
