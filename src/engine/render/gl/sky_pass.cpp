/*
 * Fills the screen with a gradient by view direction, relying on the depth that is already there.
 */
#include "engine/render/gl/sky_pass.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/gl/draw_state.h"

namespace tallowin {

void SkyPass::Draw(const Vantage& view, const Lighting& lighting) {
    DrawState{.testsDepth = true}.Apply();
    Program& program = device.UseProgram("sky");
    // Moving the origin to the eye first makes the inverse yield directions from the eye, not
    // world positions.
    program.Set("clipToDirection", glm::inverse(glm::translate(view.worldToClip, view.eye)));
    program.Set("zenith", lighting.zenith);
    program.Set("horizon", lighting.horizon);
    device.DrawScreenTriangle();
}

}  // namespace tallowin
