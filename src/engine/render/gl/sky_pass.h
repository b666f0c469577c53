// Paints the sky's gradient wherever nothing has been drawn.
#pragma once

#include "engine/render/frame/lighting.h"
#include "engine/render/frame/view.h"
#include "engine/render/gl/device.h"

namespace tallowin {

class SkyPass {
public:
    explicit SkyPass(Device& device) : device(device) {}

    void Draw(const View& view, const Lighting& lighting);

private:
    Device& device;
};

}  // namespace tallowin
