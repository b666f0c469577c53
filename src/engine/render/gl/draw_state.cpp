/*
 * Sets OpenGL's depth, colour, blending and culling switches for a pass, and binds and clears
 * framebuffers.
 */
#include "engine/render/gl/draw_state.h"

namespace tallowin {
namespace {

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

}  // namespace

void DrawState::Apply() const {
    Switch(GL_DEPTH_TEST, testsDepth);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(writesDepth);
    glColorMask(writesColor, writesColor, writesColor, writesColor);
    Switch(GL_BLEND, blends);
    // When staying sharp, alpha is only ever scaled down: drawing 0.25 over 1 leaves 0.75, where
    // ordinary blending would leave 1.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, staysSharp ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_CULL_FACE, cullsBackFaces);
}

void BindFramebuffer(GLuint framebuffer, IVec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void ClearAll(Color color) {
    // glClear obeys the depth and colour masks, so both must be open first.
    kSolid.Apply();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void ClearDepth() {
    kSolid.Apply();
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace tallowin
