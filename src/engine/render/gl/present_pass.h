// Stretches the drawn world over the bound framebuffer, smoothing its stair-stepped edges on the way.
#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/gl/render_target.h"

namespace tallowin {

class PresentPass {
public:
    explicit PresentPass(Device& device) : device(device) {}

    void Draw(const RenderTarget& world, bool smoothed) {
        DrawState{}.Apply();
        Program& program = device.UseProgram("present", {.smoothed = smoothed});
        program.Set("texel", 1.0f / Vec2(world.Size()));
        world.BindAsTexture();
        device.DrawScreenTriangle();
    }

private:
    Device& device;
};

}  // namespace tallowin
